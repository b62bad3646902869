#pragma once

// Why an operation failed, as a type the window can act on and say in the
// user's language, instead of an English message to parse.

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

#include <exception>

namespace keyferry {

struct OperationError {
    Q_DECLARE_TR_FUNCTIONS(keyferry::OperationError)

public:
    enum class Kind {
        NotConnected, // no link to the tablet
        LinkLost,     // the link broke during the work
        TimedOut,     // a command outlived its limit
        Bluetooth,    // see bluetooth
        Refused,      // another operation was running
        LanguageBusy, // another change of the keyboard language held the tablet's lock
        Failed,       // anything else: the device logic's own message
    };
    // The Bluetooth reasons, as the keyboard module names them.
    enum class Bluetooth {
        None,
        NoAnswer,
        CodeRefused,
        Canceled,
        Rejected,
        NotTypedInTime,
        BluetoothOff,
        NoBluetooth,
        Busy,
        NotFound,
        TimedOut,
        NotRemoved,
        Other,
    };

    Kind kind = Kind::Failed;
    Bluetooth bluetooth = Bluetooth::None;
    // The device logic's own message (English), kept for "Copy details".
    QString detail;
    // What a Bluetooth failure names: the deadline's seconds, bluetoothd's error.
    QString argument;

    // What the window shows, in the user's language.
    QString text() const;

    // The error an exception thrown by the device logic stands for.
    static OperationError fromException(const std::exception_ptr& failure);
};

} // namespace keyferry

Q_DECLARE_METATYPE(keyferry::OperationError)
