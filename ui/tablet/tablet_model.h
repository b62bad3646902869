#pragma once

// What the tablet has: its keyboard, the reconnect service, the keyboard
// language, the companion app, its firmware, and what a firmware update took
// away. The state probe writes it after every connection, operations update
// it when they succeed, and the cards show it. It is the only writer of the
// settings that remember the tablet between runs.

#include "keyboard/device_kind.h"

#include <QObject>
#include <QString>

namespace keyferry {

class Settings;
struct DeviceState;

// What a firmware update took away, to be set up again on request.
struct LostSetup {
    QString firmwareVersion;
    bool service = false;
    QString layoutKey; // empty when the language survived
    bool any() const { return service || !layoutKey.isEmpty(); }
    bool operator==(const LostSetup&) const = default;
};

class TabletModel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabletModel)
    Q_PROPERTY(bool verified READ isVerified NOTIFY verifiedChanged)
    Q_PROPERTY(QString keyboardMac READ keyboardMac NOTIFY keyboardChanged)
    Q_PROPERTY(QString keyboardName READ keyboardName NOTIFY keyboardChanged)
    Q_PROPERTY(KeyboardLink keyboardLink READ keyboardLink NOTIFY keyboardChanged)
    Q_PROPERTY(keyferry::DeviceKind keyboardKind READ keyboardKind NOTIFY keyboardChanged)
    Q_PROPERTY(int keyboardBattery READ keyboardBattery NOTIFY keyboardChanged)
    Q_PROPERTY(Service service READ service NOTIFY serviceChanged)
    Q_PROPERTY(QString layoutKey READ layoutKey NOTIFY layoutChanged)
    Q_PROPERTY(bool layoutActive READ isLayoutActive NOTIFY layoutChanged)
    Q_PROPERTY(bool nativeAppInstalled READ isNativeAppInstalled NOTIFY nativeAppChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)

public:
    // How the saved keyboard stands with the tablet; Unknown until the probe said.
    enum class KeyboardLink { Unknown, NotPaired, Paired, Connected };
    Q_ENUM(KeyboardLink)
    // Disabled: remembered as enabled, but the tablet does not have it.
    enum class Service { Off, On, Disabled };
    Q_ENUM(Service)

    explicit TabletModel(Settings& settings, QObject* parent = nullptr);

    // Whether the probe has answered since the last connection.
    bool isVerified() const { return m_verified; }
    QString keyboardMac() const;
    QString keyboardName() const;
    KeyboardLink keyboardLink() const { return m_keyboardLink; }
    // What the saved keyboard says of itself, as the probe or the pairing
    // found it: Unknown, and -1 (no battery level), until then.
    DeviceKind keyboardKind() const { return m_keyboardKind; }
    int keyboardBattery() const { return m_keyboardBattery; }
    Service service() const { return m_service; }
    QString layoutKey() const;
    // False when the layout file names a layout the library no longer carries.
    bool isLayoutActive() const { return m_layoutActive; }
    bool isNativeAppInstalled() const;
    QString firmwareVersion() const { return m_firmwareVersion; }
    const LostSetup& lostInUpdate() const { return m_lost; }

    // The probe's answer for the tablet at `address`.
    void applyProbe(const DeviceState& state, const QString& address);
    // The link is gone: what the tablet has is not known any more.
    void forgetVerification();

    // Outcomes of operations.
    void keyboardPaired(const QString& mac, const QString& name, DeviceKind kind = DeviceKind::Unknown);
    void keyboardForgotten();
    void serviceEnabled();
    void serviceDisabled(bool appRemovedToo);
    void layoutApplied(const QString& key);
    // A language the user chose: remembered at once, and switched to now or,
    // while no tablet is connected, on the next connection.
    void layoutChosen(const QString& key);
    // The switch to the chosen language failed: it is not tried again by itself.
    void forgetPendingLayout() { m_pendingLayout.clear(); }
    // The layout chosen while disconnected, until it has been switched to; empty when none.
    QString pendingLayout() const { return m_pendingLayout; }
    void setNativeAppInstalled(bool installed);
    // "Set Up Again" put back what the update had taken.
    void setUpAgain();

signals:
    void verifiedChanged(bool verified);
    void keyboardChanged();
    void serviceChanged(keyferry::TabletModel::Service service);
    void layoutChanged();
    void nativeAppChanged(bool installed);
    void firmwareVersionChanged(const QString& version);
    void lostInUpdateChanged(const keyferry::LostSetup& lost);

private:
    void setVerified(bool verified);
    void setService(Service service);
    void setLost(const LostSetup& lost);
    void applyKeyboard(const DeviceState& state);
    void applyLayout(const DeviceState& state);

    Settings& m_settings;
    bool m_verified = false;
    KeyboardLink m_keyboardLink = KeyboardLink::Unknown;
    DeviceKind m_keyboardKind = DeviceKind::Unknown;
    int m_keyboardBattery = -1;
    Service m_service = Service::Off;
    bool m_layoutActive = true;
    QString m_firmwareVersion;
    QString m_pendingLayout;
    LostSetup m_lost;
};

} // namespace keyferry

Q_DECLARE_METATYPE(keyferry::LostSetup)
Q_DECLARE_METATYPE(keyferry::DeviceKind)
