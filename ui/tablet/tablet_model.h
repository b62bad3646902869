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

class SavedSettings;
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
    Q_PROPERTY(bool libraryLoaded READ isLibraryLoaded NOTIFY layoutChanged)
    Q_PROPERTY(bool nativeAppInstalled READ isNativeAppInstalled NOTIFY nativeAppChanged)
    Q_PROPERTY(AppState nativeAppState READ nativeAppState NOTIFY nativeAppChanged)
    Q_PROPERTY(Parts unread READ unread NOTIFY unreadChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)

public:
    // How the saved keyboard stands with the tablet; Unknown until the probe said.
    enum class KeyboardLink { Unknown, NotPaired, Paired, Connected };
    Q_ENUM(KeyboardLink)
    // Disabled: remembered as enabled, but the tablet does not have it.
    enum class Service { Off, On, Disabled };
    Q_ENUM(Service)
    // How much of the companion app the tablet has. Partial: some of it (its
    // folder, crash protection or autostart) without a finished install, as
    // an install cut short or failed, or an earlier version's, leaves it.
    enum class AppState { Absent, Partial, Complete };
    Q_ENUM(AppState)
    // What the state probe could not read in time: the cards keep what they
    // knew of it, and say so.
    enum class Part { Service = 0x1, Keyboard = 0x2, Language = 0x4, App = 0x8 };
    Q_DECLARE_FLAGS(Parts, Part)
    Q_FLAG(Parts)

    explicit TabletModel(SavedSettings& settings, QObject* parent = nullptr);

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
    // False when the tablet's interface still runs a display library that was
    // replaced on disk (a change cut short before the interface restarted).
    bool isLibraryLoaded() const { return m_libraryLoaded; }
    // The language the display library on disk holds, as the probe read it;
    // empty when it is the firmware's own or was not read.
    QString libraryLayout() const { return m_libraryLayout; }
    bool isNativeAppInstalled() const;
    AppState nativeAppState() const { return m_appState; }
    Parts unread() const { return m_unread; }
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
    // The service is gone, and with it the patched library: the tablet types
    // its stock (US) layout again.
    void serviceDisabled(bool appRemovedToo);
    // The tablet runs this language now; a choice that waited for it is done.
    void layoutApplied(const QString& key);
    // The interface was restarted on the display library on disk.
    void libraryChangeFinished();
    void setNativeAppInstalled(bool installed);
    // What an app install or removal that failed left on the tablet.
    void setNativeAppState(AppState state);
    // "Set Up Again" put back what the update had taken.
    void setUpAgain();

signals:
    void verifiedChanged(bool verified);
    void keyboardChanged();
    void serviceChanged(keyferry::TabletModel::Service service);
    void layoutChanged();
    void nativeAppChanged(bool installed);
    void unreadChanged(keyferry::TabletModel::Parts unread);
    void firmwareVersionChanged(const QString& version);
    void lostInUpdateChanged(const keyferry::LostSetup& lost);

private:
    void setVerified(bool verified);
    void setService(Service service);
    void setLost(const LostSetup& lost);
    void reconcileKeyboard(const DeviceState& state);
    void reconcileLayout(const DeviceState& state);
    void setUnread(Parts unread);
    void setAppState(AppState state, bool save);

    SavedSettings& m_settings;
    bool m_verified = false;
    KeyboardLink m_keyboardLink = KeyboardLink::Unknown;
    DeviceKind m_keyboardKind = DeviceKind::Unknown;
    int m_keyboardBattery = -1;
    Service m_service = Service::Off;
    bool m_layoutActive = true;
    bool m_libraryLoaded = true;
    QString m_libraryLayout;
    AppState m_appState = AppState::Absent;
    Parts m_unread;
    QString m_firmwareVersion;
    LostSetup m_lost;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TabletModel::Parts)

} // namespace keyferry

Q_DECLARE_METATYPE(keyferry::LostSetup)
Q_DECLARE_METATYPE(keyferry::DeviceKind)
