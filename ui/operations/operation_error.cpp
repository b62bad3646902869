#include "operations/operation_error.h"

#include "operations/device_messages.h"

#include "keyboard/bluetooth.h"
#include "language/language_lock.h"
#include "transport/ssh_errors.h"

namespace keyferry {

namespace {

OperationError::Bluetooth bluetoothReason(BluetoothError::Reason reason)
{
    using R = BluetoothError::Reason;
    using B = OperationError::Bluetooth;
    switch (reason) {
    case R::NoAnswer: return B::NoAnswer;
    case R::CodeRefused: return B::CodeRefused;
    case R::Canceled: return B::Canceled;
    case R::Rejected: return B::Rejected;
    case R::NotTypedInTime: return B::NotTypedInTime;
    case R::BluetoothOff: return B::BluetoothOff;
    case R::NoBluetooth: return B::NoBluetooth;
    case R::Busy: return B::Busy;
    case R::NotFound: return B::NotFound;
    case R::TimedOut: return B::TimedOut;
    case R::NotRemoved: return B::NotRemoved;
    case R::Other: break;
    }
    return B::Other;
}

} // namespace

OperationError OperationError::fromException(const std::exception_ptr& failure)
{
    OperationError error;
    try {
        std::rethrow_exception(failure);
    } catch (const BluetoothError& e) {
        error.kind = Kind::Bluetooth;
        error.bluetooth = bluetoothReason(e.reason());
        error.detail = QString::fromStdString(e.what());
        error.argument = QString::fromStdString(e.detail());
    } catch (const LanguageBusyError& e) {
        error.kind = Kind::LanguageBusy;
        error.detail = QString::fromStdString(e.what());
    } catch (const NotConnectedError& e) {
        error.kind = Kind::NotConnected;
        error.detail = QString::fromStdString(e.what());
    } catch (const LinkLostError& e) {
        error.kind = Kind::LinkLost;
        error.detail = QString::fromStdString(e.what());
    } catch (const CommandTimeoutError& e) {
        error.kind = Kind::TimedOut;
        error.detail = QString::fromStdString(e.what());
    } catch (const std::exception& e) {
        error.detail = QString::fromStdString(e.what());
    } catch (...) {
        error.detail = QStringLiteral("Unknown error");
    }
    return error;
}

QString OperationError::text() const
{
    switch (kind) {
    case Kind::NotConnected: return tr("Not connected");
    case Kind::Refused: return tr("Another task is still running on the Move; try again when it is done.");
    case Kind::LanguageBusy:
        return tr("The keyboard language is being changed on the Move itself; try again when it is done.");
    case Kind::Bluetooth:
        switch (bluetooth) {
        case Bluetooth::NoAnswer:
            return tr("The keyboard did not answer. Put it in pairing mode, bring it close to the Move and "
                      "try again");
        case Bluetooth::CodeRefused:
            return tr("The keyboard did not accept the code. Try again, and type the code exactly as shown");
        case Bluetooth::Canceled:
            return tr("The pairing was canceled. Put the keyboard in pairing mode and try again");
        case Bluetooth::Rejected:
            return tr("The keyboard rejected the pairing. Put it in pairing mode and try again");
        case Bluetooth::NotTypedInTime:
            return tr("The passkey was not typed in time. Try again, and press Enter after the last digit");
        case Bluetooth::BluetoothOff:
            return tr(
                "Bluetooth is switched off on the Move. Turn it on in the Move's settings and try again");
        case Bluetooth::NoBluetooth:
            return tr("The Move's Bluetooth is not available. Restart the Move and try again");
        case Bluetooth::Busy:
            return tr("The Move is busy pairing another device. Wait a moment and try again");
        case Bluetooth::NotFound:
            return tr(
                "The keyboard is no longer found. Put it in pairing mode, bring it close and scan again");
        case Bluetooth::TimedOut: return tr("Pairing timed out after %1s").arg(argument);
        case Bluetooth::NotRemoved:
            return tr("The Move did not forget the keyboard (%1); it stays paired. Try again").arg(argument);
        case Bluetooth::Other:
            return tr("Pairing failed (%1). Put the keyboard in pairing mode and try again").arg(argument);
        case Bluetooth::None: break;
        }
        break;
    case Kind::LinkLost:
    case Kind::TimedOut:
    case Kind::Failed: break;
    }
    return translatedDeviceMessage(detail);
}

} // namespace keyferry
