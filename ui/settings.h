#pragma once

// The settings as the window uses them: the settings file's map behind typed
// accessors. Every change is saved at once; a save that fails is announced
// (saveFailed) and the change is kept in memory for the next save.

#include "host/config.h"
#include "keyboard/bluetooth.h"
#include "probe/device_probe.h"

#include <QObject>
#include <QString>

namespace keyferry {

class Settings final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Settings)

public:
    // Loads the settings file (an unreadable one is moved aside, see movedAside()).
    explicit Settings(QObject* parent = nullptr);

    QString address() const;
    // The saved keyboard's address when it is a full MAC; anything else counts as none.
    QString keyboardMac() const;
    // The saved keyboard's name, "Unknown" when none was saved.
    QString keyboardName() const;
    QString keyboardLayout() const;
    bool serviceInstalled() const;
    bool nativeAppInstalled() const;

    // Where an unreadable settings file was moved at start-up; empty when it was not.
    QString movedAside() const { return m_movedAside; }

    // The remembered password (asks the credential store, which may take a moment).
    QString password() const;

    // Remembers a connection's address and password, then saves.
    void rememberConnection(const QString& address, const QString& password);
    void setKeyboard(const QString& mac, const QString& name);
    void forgetKeyboard();
    void setKeyboardLayout(const QString& displayName);
    void setServiceInstalled(bool installed);
    void setNativeAppInstalled(bool installed);
    // The service was removed, and with `appRemoved` the companion app too.
    void setServiceRemoved(bool appRemoved);

    // The firmware version last seen on the tablet at `address`; empty when none was.
    QString firmwareVersion(const QString& address) const;
    void setFirmwareVersion(const QString& address, const QString& version);

    // Makes the settings follow what the tablet really has (service, keyboard,
    // companion app, language), saving only when something the file keeps
    // changed. Returns whether the language changed.
    bool followTablet(const DeviceState& state);

    const config::Settings& map() const { return m_map; }

signals:
    void changed();
    void saveFailed(const QString& message);

private:
    void save();

    config::Settings m_map;
    QString m_movedAside;
};

} // namespace keyferry
