#include "operations/keyboard_operations.h"

#include "keyboard/bluetooth.h"
#include "service/service_installer.h"
#include "tablet_model.h"
#include "transport/transport.h"

#include <QLoggingCategory>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcKeyboard, "keyferry.keyboard")

} // namespace

ScanOperation::ScanOperation(QObject* requester)
    : Operation(requester)
{
}

void ScanOperation::run(Transport& link)
{
    for (const ScannedDevice& device : scanDevices(link, SCAN_SECONDS))
        m_devices.append({QString::fromStdString(device.mac), QString::fromStdString(device.name),
                          device.named, device.keyboard, device.kind});
}

PairOperation::PairOperation(TabletModel& model, const FoundDevice& device, const QString& previousMac,
                             QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_device(device)
    , m_previousMac(previousMac)
{
}

void PairOperation::run(Transport& link)
{
    const std::string mac = m_device.mac.toStdString();
    // The window shows the number while this thread goes on pairing. The
    // saved keyboard stays paired until the new one is paired, connected and
    // saved: a pairing that fails leaves the user a keyboard that types.
    pairAndConnect(link, mac, {}, [this](const PasskeyDisplay& shown) {
        emit passkeyShown(QString::fromStdString(shown.digits), shown.typed);
    });
    saveKeyboardMac(link, mac);
    if (m_previousMac.isEmpty() || m_previousMac.compare(m_device.mac, Qt::CaseInsensitive) == 0)
        return;
    try {
        remove(link, m_previousMac.toStdString());
    } catch (const std::exception& e) {
        // The new keyboard is set up all the same; the card says that the old one may still connect.
        qCWarning(lcKeyboard) << "The previous keyboard was not removed:" << e.what();
        m_previousKept = true;
    }
}

void PairOperation::finish()
{
    m_model.keyboardPaired(m_device.mac, m_device.name, m_device.kind);
}

UnpairOperation::UnpairOperation(TabletModel& model, const QString& mac, QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_mac(mac)
{
}

void UnpairOperation::run(Transport& link)
{
    remove(link, m_mac.toStdString());
    link.exec(std::string("rm -f ") + KEYBOARD_MAC_PATH, 5);
}

void UnpairOperation::finish()
{
    m_model.keyboardForgotten();
}

} // namespace keyferry
