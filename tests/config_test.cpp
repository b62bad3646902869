/*
 * Checks how the settings are loaded, saved and repaired on disk, and how the SSH password travels
 * between the settings file and the credential store. Most tests write a file into a temporary
 * home folder, load it, change or save the settings, and compare the bytes on disk or a second
 * load. The password tests go through SavedSettings and wait on an event loop for its answer. The
 * credential store is shared state outside the temporary home, so the fixture empties it around
 * each of its tests.
 */
#include "host/config.h"
#include "saved_settings.h"
#include "transport/known_hosts.h"
#include "transport/ssh_client.h"

#include "support/private_files.h"
#include "support/stored_password.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QtCore/qtestsupport_core.h>

#include <filesystem>

#ifdef _WIN32
#include <windows.h>

#include <wincred.h>
#endif

namespace keyferry {
namespace {

using config::Settings;
using test::readFile;
using test::writeFile;

// Compared byte for byte, so the key order, the two-space indent and the missing newline at the
// end are all part of the format. A new default setting needs a line here and an entry in the key
// lists below.
const char* const DEFAULT_FILE = "{\n"
                                 "  \"ip\": \"10.11.99.1\",\n"
                                 "  \"password_b64\": \"\",\n"
                                 "  \"setup_complete\": false,\n"
                                 "  \"service_installed\": false,\n"
                                 "  \"keyboard_mac\": \"\",\n"
                                 "  \"keyboard_name\": \"\",\n"
                                 "  \"keyboard_layout\": \"us\"\n"
                                 "}";

// Gives the keys in the order the settings iterate them, so that the tests can check the order as
// well as the set.
std::vector<std::string> keysOf(const Settings& s)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : s.items())
        keys.push_back(key);
    return keys;
}

// The home folder is a member, so each test gets a fresh one before SetUp runs, and it is still
// there during TearDown. The stored password is forgotten on both sides: before, against what an
// earlier aborted run left, and after, so that nothing stays in the user's store.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override { test::forgetStoredPassword(); }
    void TearDown() override { test::forgetStoredPassword(); }

    test::TempHome m_home;
};

TEST_F(SettingsFile, WithoutAFileLoadGivesTheDefaultsAndCreatesOnlyTheFolder)
{
    const Settings s = config::load();
    EXPECT_EQ(s, config::defaults());
    EXPECT_EQ(keysOf(s),
              (std::vector<std::string>{"ip", "password_b64", "setup_complete", "service_installed",
                                        "keyboard_mac", "keyboard_name", "keyboard_layout"}));
    EXPECT_TRUE(std::filesystem::is_directory(config::configDir()));
    // Loading must not write: the file first appears with a save.
    EXPECT_FALSE(std::filesystem::exists(config::configFile()));
    EXPECT_EQ(config::configDir(), m_home.path() / ".keyferry");
}

TEST_F(SettingsFile, SaveWritesTheExactFormat)
{
    config::save(config::load());
    EXPECT_EQ(readFile(config::configFile()), DEFAULT_FILE);
}

TEST_F(SettingsFile, AFileWithOnlyAnAddressGetsTheOtherDefaults)
{
    writeFile(config::configFile(), R"({"ip": "192.168.1.7"})");
    const Settings s = config::load();
    EXPECT_EQ(s["ip"], "192.168.1.7");
    EXPECT_EQ(s["keyboard_layout"], "us");
    config::save(s);
    std::string expected = DEFAULT_FILE;
    expected.replace(expected.find("10.11.99.1"), 10, "192.168.1.7");
    EXPECT_EQ(readFile(config::configFile()), expected);
}

TEST_F(SettingsFile, UnknownKeysSurviveAfterTheDefaultsInFileOrder)
{
    // keyboard_name stands between two unknown keys here, yet comes back at its default position.
    // zeta and alpha follow the defaults in the file's order, not sorted, and the key added in
    // memory comes last.
    writeFile(config::configFile(), R"({"zeta": {"nested": [1, 2]}, "keyboard_name": "K380", "alpha": 3})");
    Settings s = config::load();
    s["native_app_installed"] = true;
    config::save(s);
    const Settings again = config::load();
    EXPECT_EQ(keysOf(again),
              (std::vector<std::string>{"ip", "password_b64", "setup_complete", "service_installed",
                                        "keyboard_mac", "keyboard_name", "keyboard_layout", "zeta", "alpha",
                                        "native_app_installed"}));
    EXPECT_EQ(again["zeta"]["nested"][1], 2);
    EXPECT_EQ(again["keyboard_name"], "K380");
    EXPECT_TRUE(config::flagValue(again, "native_app_installed"));
}

TEST_F(SettingsFile, RemovedKeyboardKeysLeaveTheFileAndComeBackEmpty)
{
    Settings s = config::load();
    s["keyboard_mac"] = "AA:BB:CC:DD:EE:FF";
    s["keyboard_name"] = "K380";
    // Erased keys must really be absent from the saved text, so save may not fill in defaults.
    // Filling them in is load's work, which is why both come back as empty text.
    s.erase("keyboard_mac");
    s.erase("keyboard_name");
    config::save(s);
    const std::string text = readFile(config::configFile());
    EXPECT_EQ(text.find("keyboard_mac"), std::string::npos);
    EXPECT_EQ(text.find("keyboard_name"), std::string::npos);
    const Settings again = config::load();
    EXPECT_EQ(again["keyboard_mac"], "");
    EXPECT_EQ(again["keyboard_name"], "");
}

TEST_F(SettingsFile, NonAsciiTextIsEscapedAndLoadsBackUnchanged)
{
    Settings s = config::load();
    // The literal is split because a hex escape takes every hex digit that follows: "\xA7ais"
    // would read the "a" as part of the escape.
    const std::string name = "Clavier fran\xC3\xA7"
                             "ais \xE2\x8C\xA8 \xF0\x9F\x8E\xB9";
    s["keyboard_name"] = name;
    config::save(s);
    const std::string text = readFile(config::configFile());
    EXPECT_NE(text.find(R"("Clavier fran\u00e7ais \u2328 \ud83c\udfb9")"), std::string::npos);
    // Without the cast, a byte above 0x7F would be negative where char is signed and would pass
    // the comparison.
    for (const char c : text)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_EQ(config::load()["keyboard_name"], name);
}

TEST_F(SettingsFile, WrongTypesFallBackToTheirDefaults)
{
    // Types are checked, not meanings: "German" is text and is kept although it is no layout key,
    // while "yes" is not taken for true. native_app_installed has no default to fall back to, so a
    // wrong type drops the key, and flagValue then gives false for the absent key.
    writeFile(config::configFile(),
              R"({"ip": 5, "service_installed": "yes", "keyboard_mac": null,
                   "native_app_installed": "true", "keyboard_layout": "German"})");
    const Settings s = config::load();
    EXPECT_EQ(s["ip"], "10.11.99.1");
    EXPECT_EQ(s["service_installed"], false);
    EXPECT_EQ(s["keyboard_mac"], "");
    EXPECT_EQ(s["keyboard_layout"], "German");
    EXPECT_FALSE(s.contains("native_app_installed"));
    EXPECT_FALSE(config::flagValue(s, "native_app_installed"));
}

class UnreadableSettingsFile : public SettingsFile, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadableSettingsFile, IsMovedAsideWholeAndTheDefaultsAreUsed)
{
    const std::string content = GetParam();
    writeFile(config::configFile(), content);
    config::LoadReport report;
    const Settings s = config::load(&report);
    EXPECT_EQ(s, config::defaults());
    ASSERT_FALSE(report.movedAside.empty());
    EXPECT_EQ(report.movedAside.parent_path(), config::configDir());
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the prefix.
    EXPECT_EQ(report.movedAside.filename().string().rfind("config.json.bad-", 0), 0u);
    // The copy equals the original to the byte, because none of these contents holds a legacy
    // password to blank out.
    EXPECT_EQ(readFile(report.movedAside), content);
    EXPECT_FALSE(std::filesystem::exists(config::configFile()));

    // A second bad file in the same second does not overwrite the first.
    writeFile(config::configFile(), content);
    config::LoadReport second;
    config::load(&second);
    EXPECT_NE(second.movedAside, report.movedAside);
    EXPECT_TRUE(std::filesystem::exists(report.movedAside));
}

TEST_F(SettingsFile, TheCopyOfABrokenFileNeverKeepsTheLegacyPassword)
{
    // The value contains an escaped quote, so blanking must not stop at the first quote character,
    // or the rest of the value would stay in the copy. The space before the colon must not hide
    // the key either. The text around the value is kept as it was.
    writeFile(config::configFile(), "{\"ip\": \"10.11.99.1\", \"password_b64\" : \"c2VjcmV0\\\"\", [");
    config::LoadReport report;
    config::load(&report);
    ASSERT_FALSE(report.movedAside.empty());
    EXPECT_EQ(readFile(report.movedAside), "{\"ip\": \"10.11.99.1\", \"password_b64\" : \"\", [");
    EXPECT_TRUE(test::isPrivate(report.movedAside));

    // Cut off inside the value.
    writeFile(config::configFile(), "{\"password_b64\":\"c2VjcmV0");
    // With no closing quote the value runs to the end of the file. All of it goes, and the copy
    // ends in an empty quoted text.
    config::load(&report);
    EXPECT_EQ(readFile(report.movedAside), "{\"password_b64\":\"\"");
}

TEST_F(SettingsFile, TheFolderAndItsFilesAreTheUsersAlone)
{
    // A folder left readable by everyone by an earlier version is closed too.
    test::openToEveryone(config::configDir());
    config::save(config::load());
    knownHosts::remember(config::knownHostsFile(), "10.11.99.1", {"ssh-ed25519", "AAAA"});
    EXPECT_TRUE(test::isPrivate(config::configDir()));
    for (const auto& file : {config::configFile(), config::knownHostsFile()})
        EXPECT_TRUE(test::isPrivate(file));

    // A first host key creates the folder private as well.
    std::filesystem::remove_all(config::configDir());
    // Here no save has run since the folder was removed, so remember has to create it and restrict
    // it by itself.
    knownHosts::remember(config::knownHostsFile(), "10.11.99.1", {"ssh-ed25519", "AAAA"});
    EXPECT_TRUE(test::isPrivate(config::configDir()));
}

// An object cut short, plain text, an empty file, valid JSON that is not an object (a list and a
// text), and an object whose text is not valid UTF-8. Each must be treated as unreadable.
INSTANTIATE_TEST_SUITE_P(Contents, UnreadableSettingsFile,
                         testing::Values("{\"ip\": \"10.11.99.1\",", "not json", "", "[1, 2, 3]", "\"text\"",
                                         "{\"a\": \"\xff\"}"));

TEST_F(SettingsFile, SaveReplacesTheFileWithoutLeavingTemporaries)
{
    Settings s = config::load();
    s["ip"] = "10.0.0.2";
    config::save(s);
    // The second save meets an existing file, so this covers replacing as well as creating.
    s["ip"] = "10.0.0.3";
    config::save(s);
    EXPECT_EQ(config::load()["ip"], "10.0.0.3");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(config::configDir()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"config.json"});
}

TEST_F(SettingsFile, SaveReportsAFolderThatCannotBeCreated)
{
    writeFile(m_home.path() / ".keyferry", "a file where the folder should be");
    // A std::filesystem::filesystem_error would satisfy this too, since it derives from
    // std::runtime_error.
    EXPECT_THROW(config::save(config::defaults()), std::runtime_error);
}

// --- The password, with a real Secret Service ---------------------------------
// Through the window's SavedSettings, as the connection card remembers the
// password and asks for it on the next start.

const QString ADDRESS = QStringLiteral("10.11.99.1");

// What the card is handed, from settings read afresh from the file.
std::string fetchedPassword()
{
    const SavedSettings settings;
    // Optional, because an empty password is a valid answer and must be told apart from no answer
    // yet.
    std::optional<QString> answer;
    QObject context;
    settings.fetchPassword(&context, [&answer](const QString& password) { answer = password; });
    // Turns the event loop until the callback has run, for at most 60 seconds. On a timeout the
    // test fails here and the caller gets the empty text.
    EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 60000));
    return answer.value_or(QString()).toStdString();
}

TEST_F(SettingsFile, PasswordGoesToTheCredentialStoreNeverToTheFile)
{
    writeFile(config::configFile(), R"({"password_b64": "b2xk"})"); // "old"
    SavedSettings().rememberConnection(ADDRESS, QStringLiteral("s3cret pass"));
    // Remembering a connection also empties the legacy value that was in the file, so no old
    // password stays behind.
    EXPECT_EQ(config::load()["password_b64"], "");
    EXPECT_EQ(readFile(config::configFile()).find("s3cret"), std::string::npos);
    EXPECT_EQ(fetchedPassword(), "s3cret pass");
    EXPECT_EQ(test::storedPassword(), "s3cret pass");
}

#ifdef _WIN32
// The Credential Manager's names belong to all of the user's programs.
TEST_F(SettingsFile, TheWindowsCredentialIsNamedForKeyFerry)
{
    SavedSettings().rememberConnection(ADDRESS, QStringLiteral("s3cret pass"));
    ASSERT_EQ(test::storedPassword(), "s3cret pass"); // the store has written it
    PCREDENTIALW credential = nullptr;
    ASSERT_TRUE(::CredReadW(L"KeyFerry/ssh-password", CRED_TYPE_GENERIC, 0, &credential));
    // The blob carries its own size and no terminating zero, so the text is built from pointer and
    // length. It must be read before CredFree releases it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(credential->CredentialBlob),
                          credential->CredentialBlobSize),
              "s3cret pass");
    ::CredFree(credential);
    EXPECT_FALSE(::CredReadW(L"ssh-password", CRED_TYPE_GENERIC, 0, &credential));
}
#endif

TEST_F(SettingsFile, AnEmptyPasswordForgetsTheStoredOne)
{
    SavedSettings settings;
    settings.rememberConnection(ADDRESS, QStringLiteral("first"));
    settings.rememberConnection(ADDRESS, QString());
    // The entry must be gone, not stored as an empty text.
    EXPECT_EQ(test::storedPassword(), std::nullopt);
    EXPECT_EQ(fetchedPassword(), "");
}

TEST_F(SettingsFile, TheLegacyPasswordIsReadAndThenMovedToTheStore)
{
    // "sécret" in UTF-8, Base64.
    writeFile(config::configFile(), R"({"password_b64": "c8OpY3JldA=="})");
    const std::string password = fetchedPassword();
    EXPECT_EQ(password, "s\xC3\xA9"
                        "cret");
    // Connecting with it remembers it where passwords go now.
    SavedSettings().rememberConnection(ADDRESS, QString::fromStdString(password));
    EXPECT_EQ(config::load()["password_b64"], "");
    // The legacy value was just seen to be empty, so this answer can come only from the store.
    EXPECT_EQ(fetchedPassword(), password);
}

TEST_F(SettingsFile, TheStoredPasswordWinsOverTheLegacyOne)
{
    SavedSettings().rememberConnection(ADDRESS, QStringLiteral("stored"));
    // Written after remembering, because rememberConnection empties password_b64 and would leave
    // nothing to compete with the stored one.
    writeFile(config::configFile(), R"({"password_b64": "bGVnYWN5"})"); // "legacy"
    EXPECT_EQ(fetchedPassword(), "stored");
}

struct LegacyCase {
    const char* encoded;
    const char* expected;
};

class LegacyPassword : public SettingsFile, public testing::WithParamInterface<LegacyCase> {};

TEST_P(LegacyPassword, DecodesOrGivesTheEmptyText)
{
    // Starts from the defaults in memory, so neither the file nor the credential store takes part.
    Settings s = config::defaults();
    s["password_b64"] = GetParam().encoded;
    EXPECT_EQ(config::legacyPassword(s), GetParam().expected);
}

// Whatever does not decode cleanly gives the empty text instead of an error: "cGFzcw==" is "pass",
// but the same text without its padding gives nothing.
INSTANTIATE_TEST_SUITE_P(Values, LegacyPassword,
                         testing::Values(LegacyCase{"", ""}, LegacyCase{"cGFzcw==", "pass"},
                                         LegacyCase{"not base64!", ""},
                                         LegacyCase{"cGFzcw", ""}, // missing padding
                                         LegacyCase{"/w==", ""})); // byte 0xFF, not UTF-8

// --- Without any credential store (run with no D-Bus session bus) ------------

TEST(NoCredentialStore, ThePasswordIsSimplyNotRemembered)
{
    // Not part of the fixture, whose SetUp and TearDown speak to the credential store, so it needs
    // a temporary home of its own.
    test::TempHome home;
    SavedSettings().rememberConnection(ADDRESS, QStringLiteral("typed"));
    EXPECT_EQ(fetchedPassword(), "");
    EXPECT_EQ(readFile(config::configFile()).find("typed"), std::string::npos);
}

} // namespace
} // namespace keyferry
