/*
 * Loads the settings into one map in memory, which the getters read and the setters change.
 * Getters check what they read, so a malformed MAC or an unknown layout key comes out as empty or
 * as "us", whatever the file holds. A setter that changes the map then calls save(), which emits
 * changed() before it writes; noteNativeAppInstalled() alone skips that step. The password goes
 * through the credential store instead, with the map's legacy entry as fallback.
 */
#include "saved_settings.h"

#include "host/credential_store.h"
#include "host/local_files.h"
#include "keyboard_layouts.h"
#include "operations/operation_error.h"

#include <QLoggingCategory>
#include <QPointer>

#include <optional>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "keyferry.settings")

QString text(const config::Settings& map, const char* key, const char* fallback = "")
{
    return QString::fromStdString(config::textValue(map, key, fallback));
}

// Six two-digit hexadecimal groups joined by colons.
bool isFullMac(const std::string& text)
{
    if (text.size() != 17)
        return false;
    // Seventeen characters are six pairs and five colons, so the colons fall on indexes 2, 5, 8,
    // 11 and 14, where i % 3 is 2. The cast is needed because std::isxdigit is undefined for
    // negative char values.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i % 3 == 2 ? text[i] != ':' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

} // namespace

SavedSettings::SavedSettings(QObject* parent)
    : QObject(parent)
{
    // Declared outside the try block, since it is read after it even when load() has thrown.
    config::LoadReport report;
    try {
        m_map = config::load(&report);
    } catch (const std::exception& e) {
        // Unreadable (not merely malformed) settings: work from the defaults.
        qCWarning(lcSettings) << "Could not load the settings:" << e.what();
        m_map = config::defaults();
    }
    if (!report.movedAside.empty())
        m_movedAside = qpath(report.movedAside);

    // Older versions stored the language by its English name.
    const QString stored = text(m_map, "keyboard_layout");
    // An empty entry stays empty, meaning that no language was chosen. An English name becomes its
    // key, and text that names no layout becomes "us".
    if (!stored.isEmpty() && !isLanguageKey(stored)) {
        const QString key = languageKeyFromSetting(stored);
        m_map["keyboard_layout"] = (key.isEmpty() ? QStringLiteral("us") : key).toStdString();
        save();
    }
}

QString SavedSettings::address() const
{
    return text(m_map, "ip", "10.11.99.1");
}

QString SavedSettings::keyboardMac() const
{
    const std::string mac = config::textValue(m_map, "keyboard_mac");
    return isFullMac(mac) ? QString::fromStdString(mac) : QString();
}

QString SavedSettings::keyboardName() const
{
    return text(m_map, "keyboard_name");
}

QString SavedSettings::keyboardLayout() const
{
    const QString key = text(m_map, "keyboard_layout");
    return isLanguageKey(key) ? key : QStringLiteral("us");
}

QString SavedSettings::pendingLayout() const
{
    const QString key = text(m_map, "pending_layout");
    // An unknown key counts as none waiting, so LanguageChoice does not start a switch to a layout
    // the catalogue lacks.
    return isLanguageKey(key) ? key : QString();
}

bool SavedSettings::serviceInstalled() const
{
    return config::flagValue(m_map, "service_installed");
}

bool SavedSettings::nativeAppInstalled() const
{
    return config::flagValue(m_map, "native_app_installed");
}

void SavedSettings::fetchPassword(QObject* context, std::function<void(const QString&)> done) const
{
    // Read now and captured by value: the callback then needs neither the map nor this object when
    // the store answers.
    const QString legacy = QString::fromStdString(config::legacyPassword(m_map));
    credentialStore::readPasswordLater(
        context, [legacy, done = std::move(done)](const std::optional<std::string>& stored) {
            // The legacy password is used only when the store holds none; a stored password wins,
            // even an empty one.
            done(stored ? QString::fromStdString(*stored) : legacy);
        });
}

void SavedSettings::rememberConnection(const QString& address, const QString& password)
{
    m_map["ip"] = address.toStdString();
    // The password lives in the credential store only.
    m_map["password_b64"] = "";
    save();
    credentialStore::writePasswordLater(password.toStdString());
}

void SavedSettings::setKeyboard(const QString& mac, const QString& name)
{
    m_map["keyboard_mac"] = mac.toStdString();
    m_map["keyboard_name"] = name.toStdString();
    save();
}

void SavedSettings::forgetKeyboard()
{
    // Both entries go together, so that no name is left without its address.
    m_map.erase("keyboard_mac");
    m_map.erase("keyboard_name");
    save();
}

void SavedSettings::setKeyboardLayout(const QString& key, bool pendingDone)
{
    // Asking for pendingDone matters only while a choice waits; otherwise it must not cause a
    // write by itself.
    const bool forget = pendingDone && !pendingLayout().isEmpty();
    // The stored text is compared as well, because keyboardLayout() answers "us" for an empty
    // entry too. Setting "us" for the first time passes the first test but fails the second, and
    // so gets written.
    if (key == keyboardLayout() && config::textValue(m_map, "keyboard_layout") == key.toStdString() &&
        !forget)
        return;
    m_map["keyboard_layout"] = key.toStdString();
    if (forget)
        m_map.erase("pending_layout");
    save();
}

void SavedSettings::setPendingLayout(const QString& key)
{
    if (key == pendingLayout())
        return;
    // The entry is removed rather than stored as empty text; pendingLayout() reads both as none.
    if (key.isEmpty())
        m_map.erase("pending_layout");
    else
        m_map["pending_layout"] = key.toStdString();
    save();
}

void SavedSettings::setServiceInstalled(bool installed)
{
    m_map["service_installed"] = installed;
    save();
}

void SavedSettings::setNativeAppInstalled(bool installed)
{
    m_map["native_app_installed"] = installed;
    save();
}

void SavedSettings::noteNativeAppInstalled(bool installed)
{
    // Neither changed() nor a write follows, so a caller that needs listeners told has to do it
    // itself, as TabletModel does with nativeAppChanged().
    m_map["native_app_installed"] = installed;
}

void SavedSettings::setServiceRemoved()
{
    m_map["service_installed"] = false;
    m_map["setup_complete"] = false;
    save();
}

QString SavedSettings::firmwareVersion(const QString& address) const
{
    const auto it = m_map.find("firmware_versions");
    // The entry is an object that maps each address to a version. If it has another type, or the
    // version found is not text, the answer is empty, as for a tablet not seen before.
    if (it == m_map.end() || !it->is_object())
        return {};
    const auto found = it->find(address.toStdString());
    return found != it->end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                    : QString();
}

void SavedSettings::setFirmwareVersion(const QString& address, const QString& version)
{
    // Only an object can be indexed by address, so anything else is replaced by an empty one
    // first. Versions recorded for other addresses stay.
    if (!m_map.contains("firmware_versions") || !m_map["firmware_versions"].is_object())
        m_map["firmware_versions"] = config::Settings::object();
    m_map["firmware_versions"][address.toStdString()] = version.toStdString();
    save();
}

void SavedSettings::save()
{
    // Listeners are told first because the map has changed whether or not the write succeeds.
    emit changed();
    try {
        config::save(m_map);
    } catch (...) {
        // No exception of the write reaches the setter's caller; the signal is the only sign that
        // it failed.
        emit saveFailed(tr("Settings could not be saved: %1")
                            .arg(OperationError::fromException(std::current_exception()).text()));
    }
}

} // namespace keyferry
