/*
 * Turns the settings file into a map and back. Loading lays the stored values over the defaults,
 * so a caller finds each default key present with a value of its default's type. A file that does
 * not parse to a JSON object is copied under a new name with its old password blanked, then
 * deleted, and the defaults stand in. Saving serialises the whole map and swaps it in as one step.
 * Both directions first create the private folder or reset its rights.
 */
#include "host/config.h"

#include "host/local_files.h"
#include "outcome/device_error.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <cctype>
#include <stdexcept>

namespace keyferry::config {

namespace {

Q_LOGGING_CATEGORY(lcConfig, "keyferry.config")

void ensureConfigDir()
{
    createPrivateFolder(configDir());
}

// An older version kept the password in the file as Base64: the copy of a
// broken file must not carry it on.
std::string dropLegacyPassword(std::string text)
{
    // The quotes belong to the search text, so this works on raw characters and needs no valid
    // JSON around the key.
    static const std::string key = "\"password_b64\"";
    const auto skipSpace = [&](std::size_t at) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        return at;
    };
    // The edits below lie after `at`, so the position stays valid and at + 1 cannot find the same
    // key again. `{"password_b64": "abcd", "ip"` becomes `{"password_b64": "", "ip"`, and the
    // search goes on from there.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        std::size_t value = skipSpace(at + key.size());
        if (value >= text.size() || text[value] != ':')
            continue;
        value = skipSpace(value + 1);
        if (value >= text.size() || text[value] != '"')
            continue;
        std::size_t end = value + 1;
        // A backslash takes the next character with it, so an escaped quote does not end the
        // value. The step of two can land one past the end when the text stops at a backslash,
        // hence the std::min below.
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2u : 1u;
        // A value cut off by the end of the file loses everything after its opening quote and gets
        // a closing one: `"password_b64": "ab` becomes `"password_b64": ""`.
        const bool unterminated = end >= text.size();
        text.replace(value + 1, std::min(end, text.size()) - value - 1, "");
        if (unterminated)
            text += '"';
    }
    return text;
}

// Keys written by the program that are not among the defaults, with the JSON
// type their readers expect.
bool hasExpectedType(const std::string& key, const Settings& value)
{
    if (const auto it = defaults().find(key); it != defaults().end())
        return it->type() == value.type();
    if (key == "native_app_installed")
        return value.is_boolean();
    // Unknown keys pass, so loading and then saving does not drop them.
    return true;
}

// Writes the blanked copy first and deletes the original last: if the copy fails, this throws with
// the original still in place.
std::filesystem::path moveAside(const std::filesystem::path& file, const QByteArray& content)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    std::filesystem::path target = file;
    target += ".bad-" + stamp.toStdString();
    // The stamp counts whole seconds. A second file moved within the same second gets "-1" after
    // the stamp, the next "-2", so no earlier copy is overwritten.
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = file;
        target += ".bad-" + stamp.toStdString() + "-" + std::to_string(n);
    }
    if (const QString error = writeAtomically(target, withoutLegacyPassword(content.toStdString()));
        !error.isEmpty())
        throw DeviceError(FailureCode::SettingsNotMovedAside, {file.string()}, error.toStdString());
    std::filesystem::remove(file);
    return target;
}

// Malformed input of any kind gives an empty text, the same answer as having no password at all.
std::string decodeLegacyPassword(const std::string& encoded)
{
    // Standard Base64 comes in whole groups of four characters, padding included.
    if (encoded.size() % 4 != 0)
        return {};
    // Without the abort option Qt skips invalid characters, and a damaged value would decode to a
    // different password.
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(encoded),
                                       QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    // Stateless makes a multi-byte character cut off at the end count as an error instead of
    // waiting for more input. The decoding runs on the conversion to QString, so hasError() has to
    // be asked after it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*decoded);
    if (utf8.hasError())
        return {};
    return text.toStdString();
}

} // namespace

std::string withoutLegacyPassword(const std::string& text)
{
    return dropLegacyPassword(text);
}

std::filesystem::path homeDir()
{
#ifdef Q_OS_WIN
    // %USERPROFILE%, where Windows programs keep a user's own files. Qt's home
    // folder is the same place, asked of the profile service, which the
    // variable does not move.
    if (const QString profile = qEnvironmentVariable("USERPROFILE"); !profile.isEmpty())
        return std::filesystem::path(profile.toStdU16String());
#endif
    return std::filesystem::path(QDir::homePath().toStdU16String());
}

std::filesystem::path configDir()
{
    return homeDir() / ".keyferry";
}

std::filesystem::path configFile()
{
    return configDir() / "config.json";
}

std::filesystem::path knownHostsFile()
{
    return configDir() / "known_hosts";
}

const Settings& defaults()
{
    // Also the type table for hasExpectedType(): changing the JSON type of a default makes values
    // stored under the old type be ignored.
    static const Settings defaults = {
        {"ip", "10.11.99.1"}, {"password_b64", ""},  {"setup_complete", false}, {"service_installed", false},
        {"keyboard_mac", ""}, {"keyboard_name", ""}, {"keyboard_layout", "us"},
    };
    return defaults;
}

Settings load(LoadReport* report)
{
    ensureConfigDir();
    Settings settings = defaults();
    const auto file = configFile();
    // A first run is no failure: the defaults come back and `report` stays untouched.
    if (!std::filesystem::exists(file))
        return settings;

    QFile in(qpath(file));
    // A file that exists but cannot be opened throws and is not moved, since its content may be
    // perfectly good.
    if (!in.open(QIODevice::ReadOnly))
        throw DeviceError(FailureCode::LocalReadFailed, {file.string()}, in.errorString().toStdString());
    const QByteArray bytes = in.readAll();
    // Closed before moveAside() deletes the file, which Windows refuses while it is open.
    in.close();

    auto parsed = parseSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed) {
        const auto moved = moveAside(file, bytes);
        qCWarning(lcConfig) << "Settings file was unreadable and was moved to" << qpath(moved);
        if (report)
            report->movedAside = moved;
        return settings;
    }
    return *parsed;
}

std::optional<Settings> parseSettings(std::string_view bytes)
{
    // With exceptions off, a syntax error or an empty file gives a discarded value, which is no
    // object either. The one check below thus covers broken text as well as valid JSON such as
    // `[1]`.
    const auto stored = Settings::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object())
        return std::nullopt;
    Settings settings = defaults();
    for (const auto& [key, value] : stored.items()) {
        if (hasExpectedType(key, value))
            settings[key] = value;
        else
            qCWarning(lcConfig) << "Ignoring a settings value of the wrong type under"
                                << QString::fromStdString(key);
    }
    return settings;
}

void save(const Settings& settings)
{
    ensureConfigDir();
    // dump() throws on a string that is not valid UTF-8; that happens before the file on disk is
    // touched.
    const std::string text = settings.dump(2, ' ', /*ensure_ascii=*/true);
    if (const QString error = writeAtomically(configFile(), text); !error.isEmpty())
        throw DeviceError(FailureCode::LocalWriteFailed, {configFile().string()}, error.toStdString());
}

std::string legacyPassword(const Settings& settings)
{
    const std::string legacy = textValue(settings, "password_b64");
    return legacy.empty() ? std::string() : decodeLegacyPassword(legacy);
}

std::string textValue(const Settings& settings, const std::string& key, const std::string& fallback)
{
    const auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool flagValue(const Settings& settings, const std::string& key)
{
    const auto it = settings.find(key);
    // Only a JSON true counts: the text "true" or the number 1 reads as false.
    return it != settings.end() && it->is_boolean() && it->get<bool>();
}

} // namespace keyferry::config
