/*
 * Keeps the settings in one in-memory map that typed getters read and setters change. Each setter
 * ends in save(), which announces the change and then writes the whole map, so a value must be in
 * the map before that call. followTablet() is the one bulk update: it compares a probe's result
 * with the map and saves once at the end if something relevant differs.
 */
#include "settings.h"

#include "host/local_files.h"
#include "keyboard_layouts.h"

#include <QLoggingCategory>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "keyferry.settings")

QString text(const config::Settings& map, const char* key, const char* fallback = "")
{
    return QString::fromStdString(config::textValue(map, key, fallback));
}

} // namespace

Settings::Settings(QObject* parent)
    : QObject(parent)
{
    config::LoadReport report;
    try {
        m_map = config::load(&report);
    } catch (const std::exception& e) {
        // Unreadable (not merely malformed) settings: work from the defaults.
        qCWarning(lcSettings) << "Could not load the settings:" << e.what();
        m_map = config::defaults();
    }
    // Read after the try block, so a moved file is reported whether the map came from the file or
    // from the defaults.
    if (!report.movedAside.empty())
        m_movedAside = qpath(report.movedAside);
}

QString Settings::address() const
{
    return text(m_map, "ip", "10.11.99.1");
}

QString Settings::keyboardMac() const
{
    // A malformed saved value is hidden from callers but stays in the map.
    const std::string mac = config::textValue(m_map, "keyboard_mac");
    return isValidMac(mac) ? QString::fromStdString(mac) : QString();
}

QString Settings::keyboardName() const
{
    return m_map.contains("keyboard_name") ? text(m_map, "keyboard_name") : tr("Unknown");
}

QString Settings::keyboardLayout() const
{
    return text(m_map, "keyboard_layout", "US English");
}

bool Settings::serviceInstalled() const
{
    return config::flagValue(m_map, "service_installed");
}

bool Settings::nativeAppInstalled() const
{
    return config::flagValue(m_map, "native_app_installed");
}

QString Settings::password() const
{
    return QString::fromStdString(config::getPassword(m_map));
}

void Settings::rememberConnection(const QString& address, const QString& password)
{
    m_map["ip"] = address.toStdString();
    // Takes the map as well, so it has to come before save() writes that map out.
    config::setPassword(m_map, password.toStdString());
    save();
}

void Settings::setKeyboard(const QString& mac, const QString& name)
{
    m_map["keyboard_mac"] = mac.toStdString();
    m_map["keyboard_name"] = name.toStdString();
    save();
}

void Settings::forgetKeyboard()
{
    // Erasing the name, not blanking it, makes keyboardName() answer "Unknown" again.
    m_map.erase("keyboard_mac");
    m_map.erase("keyboard_name");
    save();
}

void Settings::setKeyboardLayout(const QString& displayName)
{
    m_map["keyboard_layout"] = displayName.toStdString();
    save();
}

void Settings::setServiceInstalled(bool installed)
{
    m_map["service_installed"] = installed;
    save();
}

void Settings::setNativeAppInstalled(bool installed)
{
    m_map["native_app_installed"] = installed;
    save();
}

void Settings::setServiceRemoved(bool appRemoved)
{
    m_map["service_installed"] = false;
    // Setup no longer counts as complete without the service. All flags change before the single
    // save().
    m_map["setup_complete"] = false;
    if (appRemoved)
        m_map["native_app_installed"] = false;
    save();
}

QString Settings::firmwareVersion(const QString& address) const
{
    const auto it = m_map.find("firmware_versions");
    // The file may hold anything under this key, so both the table and its entry are checked for
    // their type; a mismatch reads as no version.
    if (it == m_map.end() || !it->is_object())
        return {};
    const auto found = it->find(address.toStdString());
    return found != it->end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                    : QString();
}

void Settings::setFirmwareVersion(const QString& address, const QString& version)
{
    // A missing or wrongly typed table is replaced by an empty object, since an entry cannot be
    // set by address on anything else. Versions of other addresses survive when the table is
    // valid.
    if (!m_map.contains("firmware_versions") || !m_map["firmware_versions"].is_object())
        m_map["firmware_versions"] = config::Settings::object();
    m_map["firmware_versions"][address.toStdString()] = version.toStdString();
    save();
}

bool Settings::followTablet(const DeviceState& state)
{
    bool changed = false;
    // An unreached tablet proves nothing about service or keyboard, so the saved values stay.
    if (state.reached) {
        if (state.serviceInstalled != serviceInstalled()) {
            m_map["service_installed"] = state.serviceInstalled;
            changed = true;
        }
        const QString tabletMac = QString::fromStdString(state.keyboardMac);
        const QString tabletName = QString::fromStdString(state.keyboardName);
        // The raw text, not keyboardMac(): a malformed saved value such as "abc" must still be
        // seen here, so that it gets replaced or blanked.
        const QString savedMac = text(m_map, "keyboard_mac");
        // Case is ignored, so "AB" against a saved "ab" is the same keyboard and only its name may
        // be updated. A different address replaces the name too, even with an empty one, because
        // the old name belongs to the old keyboard.
        if (!tabletMac.isEmpty() && tabletMac.compare(savedMac, Qt::CaseInsensitive) != 0) {
            m_map["keyboard_mac"] = state.keyboardMac;
            m_map["keyboard_name"] = state.keyboardName;
            changed = true;
        } else if (!tabletMac.isEmpty() && !tabletName.isEmpty() &&
                   tabletName != text(m_map, "keyboard_name")) {
            m_map["keyboard_name"] = state.keyboardName;
            changed = true;
        } else if (tabletMac.isEmpty() && !savedMac.isEmpty()) {
            m_map["keyboard_mac"] = "";
            m_map["keyboard_name"] = "";
            changed = true;
        }
        // Kept in the map; it reaches the file with the next change worth a save.
        m_map["native_app_installed"] = state.nativeAppInstalled;
    }
    bool languageChanged = false;
    // Independent of the block above; a layout that was not read leaves the language alone.
    if (state.layoutRead) {
        const QString name = layoutNameFor(QString::fromStdString(state.layoutKey));
        if (name != keyboardLayout()) {
            m_map["keyboard_layout"] = name.toStdString();
            changed = languageChanged = true;
        }
    }
    // When just the app flag differs, changed() is not emitted either.
    if (changed)
        save();
    return languageChanged;
}

void Settings::save()
{
    // Sent before the write, so listeners see the new value even if writing fails. A directly
    // connected slot that calls a setter re-enters save().
    emit changed();
    try {
        config::save(m_map);
    } catch (const std::exception& e) {
        emit saveFailed(tr("Settings could not be saved: %1").arg(QString::fromStdString(e.what())));
    }
}

} // namespace keyferry
