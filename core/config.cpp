/*
 * Keeps the settings as one JSON object in a file under the user's home folder, and the password
 * apart from it in the credential store. load() lays the stored values over a copy of the
 * defaults, and save() writes the caller's whole object back. No settings are cached here: the
 * object belongs to the caller, and a change to it reaches the disk only through save(). That
 * includes the old password field that set_password() clears. Readers go through text_value() and
 * flag_value(), which cope with missing keys and wrong types.
 */
#include "config.h"

#include "credential_store.h"
#include "local_files.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <stdexcept>

namespace keyferry::config {

namespace {

Q_LOGGING_CATEGORY(lcConfig, "keyferry.config")

void ensure_config_dir()
{
    std::error_code ec;
    std::filesystem::create_directories(CONFIG_DIR(), ec);
    if (ec)
        throw std::runtime_error("Could not create the settings folder " + CONFIG_DIR().string() + ": " +
                                 ec.message());
}

// Keys written by the program that are not among the defaults, with the JSON
// type their readers expect.
bool has_expected_type(const std::string& key, const Settings& value)
{
    // The default's own type is the rule, so a new default also fixes what load() accepts for its
    // key. Unknown keys pass, which lets them survive a load followed by a save.
    if (const auto it = DEFAULTS().find(key); it != DEFAULTS().end())
        return it->type() == value.type();
    if (key == "native_app_installed")
        return value.is_boolean();
    return true;
}

std::filesystem::path move_aside(const std::filesystem::path& file)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    std::filesystem::path target = file;
    target += ".bad-" + stamp.toStdString();
    // Two moves within one second would get the same name, and a rename can replace an existing
    // file, so -1, -2 and so on are tried until a name is free.
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = file;
        target += ".bad-" + stamp.toStdString() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, target);
    return target;
}

// Gives an empty text for anything that does not decode cleanly. "QUI=" gives "AB", while "QUI" is
// refused for its length of three.
std::string decode_legacy_password(const std::string& encoded)
{
    // Standard Base64 comes in whole groups of four characters, padding included.
    if (encoded.size() % 4 != 0)
        return {};
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(encoded),
                                       QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    // Stateless, so a character cut off at the end counts as an error instead of being held back
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*decoded);
    if (utf8.hasError())
        return {};
    return text.toStdString();
}

} // namespace

std::filesystem::path CONFIG_DIR()
{
    // Passed as UTF-16, so a home folder with non-ASCII letters does not depend on the system's
    // narrow encoding.
    return std::filesystem::path(QDir::homePath().toStdU16String()) / ".keyferry";
}

std::filesystem::path CONFIG_FILE()
{
    return CONFIG_DIR() / "config.json";
}

const Settings& DEFAULTS()
{
    static const Settings defaults = {
        {"ip", "10.11.99.1"},
        {"password_b64", ""},
        {"setup_complete", false},
        {"service_installed", false},
        {"keyboard_mac", ""},
        {"keyboard_name", ""},
        {"keyboard_layout", "US English"},
    };
    return defaults;
}

Settings load(LoadReport* report)
{
    ensure_config_dir();
    Settings settings = DEFAULTS();
    const auto file = CONFIG_FILE();
    if (!std::filesystem::exists(file))
        return settings;

    QFile in(qpath(file));
    // Throws instead of returning the defaults, which a later save() would write over settings
    // that are still there.
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not read the settings file " + file.string() + ": " +
                                 in.errorString().toStdString());
    const QByteArray bytes = in.readAll();
    // Closed before move_aside(), as Windows does not normally let an open file be renamed.
    in.close();

    const auto stored = Settings::parse(bytes.constBegin(), bytes.constEnd(), nullptr,
                                        /*allow_exceptions=*/false);
    // Without exceptions a failed parse gives a discarded value, which is no object. An empty file
    // and valid JSON of another kind, such as a list, end here too.
    if (!stored.is_object()) {
        const auto moved = move_aside(file);
        qCWarning(lcConfig) << "Settings file was unreadable and was moved to" << qpath(moved);
        if (report)
            report->moved_aside = moved;
        return settings;
    }

    // A value of the wrong type leaves the default standing, and the warning names the key but not
    // the value.
    for (const auto& [key, value] : stored.items()) {
        if (has_expected_type(key, value))
            settings[key] = value;
        else
            qCWarning(lcConfig) << "Ignoring a settings value of the wrong type under"
                                << QString::fromStdString(key);
    }
    return settings;
}

void save(const Settings& settings)
{
    ensure_config_dir();
    // Turned into text before the file is touched, so should this throw, as it does on invalid
    // UTF-8, the earlier file stays.
    const std::string text = settings.dump(2, ' ', /*ensure_ascii=*/true);
    if (const QString error = write_atomically(CONFIG_FILE(), text); !error.isEmpty())
        throw std::runtime_error("Could not save the settings file " + CONFIG_FILE().string() + ": " +
                                 error.toStdString());
}

std::string get_password(const Settings& settings)
{
    // The store wins; the old field is read only when the store returns nothing.
    if (auto stored = credential_store::read_password())
        return *stored;
    const std::string legacy = text_value(settings, "password_b64");
    return legacy.empty() ? std::string() : decode_legacy_password(legacy);
}

void set_password(Settings& settings, const std::string& password)
{
    // A failed write erases as well, so that an earlier password is not returned as if it were the
    // new one.
    if (password.empty() || !credential_store::write_password(password))
        credential_store::erase_password();
    settings["password_b64"] = "";
}

std::string text_value(const Settings& settings, const std::string& key, const std::string& fallback)
{
    const auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Only a real JSON true counts; a missing key, the text "true" or the number 1 gives false.
bool flag_value(const Settings& settings, const std::string& key)
{
    const auto it = settings.find(key);
    return it != settings.end() && it->is_boolean() && it->get<bool>();
}

} // namespace keyferry::config
