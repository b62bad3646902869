/*
 * Holds what is known of the tablet, partly in its own members and partly in SavedSettings. It
 * starts from what the settings remember, and applyProbe() then reconciles that with a reading of
 * the tablet, part by part. Operations report what they changed through methods such as
 * layoutApplied() and serviceEnabled(), so no new reading is needed. Throughout, the settings and
 * members of a part are updated before its signal goes out, because slots such as
 * LanguageChoice::followTablet() read the model back at once.
 */
#include "tablet_model.h"

#include "keyboard_layouts.h"
#include "probe/device_probe.h"
#include "saved_settings.h"

namespace keyferry {

// The settings know only installed or not, so the model starts with On or Off and Complete or
// Absent. Disabled comes only from a reading.
TabletModel::TabletModel(SavedSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_service(settings.serviceInstalled() ? Service::On : Service::Off)
    , m_appState(settings.nativeAppInstalled() ? AppState::Complete : AppState::Absent)
{
}

QString TabletModel::keyboardMac() const
{
    return m_settings.keyboardMac();
}

QString TabletModel::keyboardName() const
{
    return m_settings.keyboardName();
}

QString TabletModel::layoutKey() const
{
    return m_settings.keyboardLayout();
}

bool TabletModel::isNativeAppInstalled() const
{
    return m_settings.nativeAppInstalled();
}

void TabletModel::setUnread(Parts unread)
{
    if (unread == m_unread)
        return;
    m_unread = unread;
    emit unreadChanged(unread);
}

// `save`: write the settings now, or keep the change for the next save.
void TabletModel::setAppState(AppState state, bool save)
{
    // Only Complete counts as installed. Going from Absent to Partial leaves this flag false but
    // still changes the state, which is why the test below compares both before it returns.
    const bool installed = state == AppState::Complete;
    if (state == m_appState && installed == m_settings.nativeAppInstalled())
        return;
    m_appState = state;
    if (save)
        m_settings.setNativeAppInstalled(installed);
    else
        m_settings.noteNativeAppInstalled(installed);
    emit nativeAppChanged(installed);
}

void TabletModel::setVerified(bool verified)
{
    if (verified == m_verified)
        return;
    m_verified = verified;
    emit verifiedChanged(verified);
}

void TabletModel::setService(Service service)
{
    // There is no test for an equal value: each call announces the service, even when it is as
    // before.
    m_service = service;
    emit serviceChanged(service);
}

void TabletModel::setLost(const LostSetup& lost)
{
    if (lost == m_lost)
        return;
    m_lost = lost;
    emit lostInUpdateChanged(lost);
}

void TabletModel::applyProbe(const DeviceState& state, const QString& address)
{
    const QString version = QString::fromStdString(state.firmwareVersion);
    // An empty version means that the reading gave none; the one known is kept.
    if (!version.isEmpty() && version != m_firmwareVersion) {
        m_firmwareVersion = version;
        emit firmwareVersionChanged(version);
    }
    // Each part the probe could read is reconciled; one it could not keeps
    // what the window knew, and the window says so (unread).
    Parts unread;
    if (!state.serviceRead)
        unread |= Part::Service;
    if (!state.keyboardRead)
        unread |= Part::Keyboard;
    if (!state.layoutRead)
        unread |= Part::Language;
    if (!state.nativeAppRead)
        unread |= Part::App;
    setUnread(unread);
    // This goes out before the parts below are reconciled, so a slot on verifiedChanged still
    // finds the old values. LanguageChoice only sets a flag there and switches later, once the
    // session is free.
    setVerified(true);

    // Read before setServiceInstalled() below overwrites it: both the loss after an update and the
    // Disabled state depend on what was remembered.
    const bool serviceRemembered = m_settings.serviceInstalled();
    // A firmware update replaces the root file system: the service's unit
    // and the patched library go, the home folder stays. Told only from a
    // whole reading: a new version is recorded once what it took is known.
    const QString known = m_settings.firmwareVersion(address);
    // When a part is unread, the old version stays recorded, so a later whole reading still sees
    // the difference.
    if (state.firmwareRead && state.serviceRead && state.layoutRead && !version.isEmpty() &&
        version != known) {
        // With no version on record for this address there is nothing to compare with: the version
        // is stored and no loss is reported.
        if (!known.isEmpty()) {
            LostSetup lost;
            lost.firmwareVersion = version;
            lost.service = serviceRemembered && !state.serviceInstalled;
            // The layout counts as lost only when it is not active. An update that left it working
            // leaves this key empty, and setUpAgain() then skips the layout.
            if (!state.layoutActive)
                lost.layoutKey = QString::fromStdString(state.layoutKey);
            if (lost.any())
                setLost(lost);
        }
        m_settings.setFirmwareVersion(address, version);
    }

    if (state.serviceRead) {
        if (state.serviceInstalled != serviceRemembered)
            m_settings.setServiceInstalled(state.serviceInstalled);
        // If the service was remembered but the tablet lacks it, the result is Disabled; if it was
        // not remembered either, it is Off.
        setService(state.serviceInstalled ? Service::On
                   : serviceRemembered    ? Service::Disabled
                                          : Service::Off);
    } else {
        // Nothing changed, but the signal is sent all the same, so listeners refresh after every
        // reading. The keyboard and the app do likewise below.
        emit serviceChanged(m_service);
    }
    if (state.keyboardRead)
        reconcileKeyboard(state);
    else
        emit keyboardChanged();
    if (state.nativeAppRead)
        setAppState(state.nativeAppInstalled    ? AppState::Complete
                    : state.nativeAppIncomplete ? AppState::Partial
                                                : AppState::Absent,
                    /*save=*/false);
    else
        emit nativeAppChanged(isNativeAppInstalled());
    reconcileLayout(state);
}

void TabletModel::reconcileKeyboard(const DeviceState& state)
{
    // Addresses are compared without regard to case, so "A3" and "a3" in the same place do not
    // make another keyboard. For a known keyboard only a new, non-empty name is stored, and the
    // saved spelling of its address is kept. Another keyboard replaces both address and name, even
    // when its name is empty.
    const QString tabletMac = QString::fromStdString(state.keyboardMac);
    const QString tabletName = QString::fromStdString(state.keyboardName);
    const QString savedMac = m_settings.keyboardMac();
    // The probe looks for the saved keyboard when the tablet names none: an
    // empty address means neither knows one.
    if (!tabletMac.isEmpty() && tabletMac.compare(savedMac, Qt::CaseInsensitive) != 0)
        m_settings.setKeyboard(tabletMac, tabletName);
    else if (!tabletMac.isEmpty() && !tabletName.isEmpty() && tabletName != m_settings.keyboardName())
        m_settings.setKeyboard(savedMac, tabletName);
    // The first match wins, so a keyboard that is both paired and connected shows as Connected.
    m_keyboardLink = tabletMac.isEmpty()       ? KeyboardLink::Unknown
                     : state.keyboardConnected ? KeyboardLink::Connected
                     : state.keyboardPaired    ? KeyboardLink::Paired
                                               : KeyboardLink::NotPaired;
    m_keyboardKind = state.keyboardKind;
    m_keyboardBattery = state.keyboardBattery;
    emit keyboardChanged();
}

void TabletModel::reconcileLayout(const DeviceState& state)
{
    const QString held = QString::fromStdString(state.libraryKeymap);
    // A name the catalogue does not know is held as empty, and LanguageChoice::finish() then only
    // restarts the interface instead of switching to it.
    m_libraryLayout = isLanguageKey(held) ? held : QString();
    m_libraryLoaded = state.libraryLoaded;
    // The library's state above is taken over even so; the saved key and m_layoutActive keep their
    // earlier values.
    if (!state.layoutRead) {
        emit layoutChanged();
        return;
    }
    const QString key = QString::fromStdString(state.layoutKey);
    // What the tablet has; a language the user chose and that waits is the
    // language choice's, not the tablet's.
    m_settings.setKeyboardLayout(isLanguageKey(key) ? key : QStringLiteral("us"));
    m_layoutActive = state.layoutActive;
    emit layoutChanged();
}

void TabletModel::forgetVerification()
{
    // Only what holds for a live connection is dropped. The service, the app and the layout stay
    // as last known.
    m_keyboardLink = KeyboardLink::Unknown;
    m_keyboardBattery = -1;
    emit keyboardChanged();
    setUnread({});
    // Needed for the next connection: setVerified() ignores an equal value, so without this reset
    // the next applyProbe() would not emit verifiedChanged(true), and a waiting language would not
    // be switched to.
    setVerified(false);
}

void TabletModel::keyboardPaired(const QString& mac, const QString& name, DeviceKind kind)
{
    // Saved before the signal, because keyboardMac() and keyboardName() read from the settings.
    m_settings.setKeyboard(mac, name);
    m_keyboardLink = KeyboardLink::Connected;
    m_keyboardKind = kind;
    m_keyboardBattery = -1;
    emit keyboardChanged();
}

void TabletModel::keyboardForgotten()
{
    m_settings.forgetKeyboard();
    m_keyboardLink = KeyboardLink::Unknown;
    m_keyboardKind = DeviceKind::Unknown;
    m_keyboardBattery = -1;
    emit keyboardChanged();
}

void TabletModel::serviceEnabled()
{
    m_settings.setServiceInstalled(true);
    setService(Service::On);
}

void TabletModel::serviceDisabled(bool appRemovedToo)
{
    // The flag is only noted here, so that setServiceRemoved() writes both removals in one save.
    // The signal waits until the service is Off too, which is why setAppState(), which emits at
    // once, is not used.
    if (appRemovedToo) {
        m_appState = AppState::Absent;
        m_settings.noteNativeAppInstalled(false);
    }
    m_settings.setServiceRemoved();
    setService(Service::Off);
    if (appRemovedToo)
        emit nativeAppChanged(false);
    // The removal put the stock library back and deleted the layout file.
    m_settings.setKeyboardLayout(QStringLiteral("us"), /*pendingDone=*/true);
    m_layoutActive = true;
    m_libraryLoaded = true;
    m_libraryLayout.clear();
    emit layoutChanged();
}

void TabletModel::layoutApplied(const QString& key)
{
    // Drops a waiting choice even when it names another language than the one just applied.
    m_settings.setKeyboardLayout(key, /*pendingDone=*/true);
    m_layoutActive = true;
    m_libraryLoaded = true;
    m_libraryLayout = key;
    emit layoutChanged();
}

void TabletModel::libraryChangeFinished()
{
    // Only the restart was outstanding, so the key and whether it is active stay as they were.
    m_libraryLoaded = true;
    emit layoutChanged();
}

void TabletModel::setNativeAppInstalled(bool installed)
{
    setAppState(installed ? AppState::Complete : AppState::Absent, /*save=*/true);
}

void TabletModel::setNativeAppState(AppState state)
{
    setAppState(state, /*save=*/true);
}

void TabletModel::setUpAgain()
{
    // Each loss is handled by itself, as an update may have taken only one of the two. m_lost is
    // read here and cleared at the end, so a second call changes nothing but the already empty
    // record.
    if (m_lost.service) {
        m_settings.setServiceInstalled(true);
        setService(Service::On);
    }
    if (!m_lost.layoutKey.isEmpty()) {
        // The key needs no saving here: applyProbe() passed the same reading to reconcileLayout()
        // right after it recorded the loss.
        m_layoutActive = true;
        emit layoutChanged();
    }
    setLost({});
}

} // namespace keyferry
