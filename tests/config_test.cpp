#include "host/config.h"
#include "host/credential_store.h"
#include "transport/known_hosts.h"
#include "transport/ssh_client.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace keyferry {
namespace {

using config::Settings;
using test::read_file;
using test::write_file;

const char* const DEFAULT_FILE = "{\n"
                                 "  \"ip\": \"10.11.99.1\",\n"
                                 "  \"password_b64\": \"\",\n"
                                 "  \"setup_complete\": false,\n"
                                 "  \"service_installed\": false,\n"
                                 "  \"keyboard_mac\": \"\",\n"
                                 "  \"keyboard_name\": \"\",\n"
                                 "  \"keyboard_layout\": \"US English\"\n"
                                 "}";

std::vector<std::string> keys_of(const Settings& s)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : s.items())
        keys.push_back(key);
    return keys;
}

class SettingsFile : public testing::Test {
protected:
    void SetUp() override { credential_store::erase_password(); }
    void TearDown() override { credential_store::erase_password(); }

    test::TempHome home;
};

TEST_F(SettingsFile, WithoutAFileLoadGivesTheDefaultsAndCreatesOnlyTheFolder)
{
    const Settings s = config::load();
    EXPECT_EQ(s, config::DEFAULTS());
    EXPECT_EQ(keys_of(s),
              (std::vector<std::string>{"ip", "password_b64", "setup_complete", "service_installed",
                                        "keyboard_mac", "keyboard_name", "keyboard_layout"}));
    EXPECT_TRUE(std::filesystem::is_directory(config::CONFIG_DIR()));
    EXPECT_FALSE(std::filesystem::exists(config::CONFIG_FILE()));
    EXPECT_EQ(config::CONFIG_DIR(), home.path() / ".keyferry");
}

TEST_F(SettingsFile, SaveWritesTheExactFormat)
{
    config::save(config::load());
    EXPECT_EQ(read_file(config::CONFIG_FILE()), DEFAULT_FILE);
}

TEST_F(SettingsFile, AFileWithOnlyAnAddressGetsTheOtherDefaults)
{
    write_file(config::CONFIG_FILE(), R"({"ip": "192.168.1.7"})");
    const Settings s = config::load();
    EXPECT_EQ(s["ip"], "192.168.1.7");
    EXPECT_EQ(s["keyboard_layout"], "US English");
    config::save(s);
    std::string expected = DEFAULT_FILE;
    expected.replace(expected.find("10.11.99.1"), 10, "192.168.1.7");
    EXPECT_EQ(read_file(config::CONFIG_FILE()), expected);
}

TEST_F(SettingsFile, UnknownKeysSurviveAfterTheDefaultsInFileOrder)
{
    write_file(config::CONFIG_FILE(), R"({"zeta": {"nested": [1, 2]}, "keyboard_name": "K380", "alpha": 3})");
    Settings s = config::load();
    s["native_app_installed"] = true;
    config::save(s);
    const Settings again = config::load();
    EXPECT_EQ(keys_of(again),
              (std::vector<std::string>{"ip", "password_b64", "setup_complete", "service_installed",
                                        "keyboard_mac", "keyboard_name", "keyboard_layout", "zeta", "alpha",
                                        "native_app_installed"}));
    EXPECT_EQ(again["zeta"]["nested"][1], 2);
    EXPECT_EQ(again["keyboard_name"], "K380");
    EXPECT_TRUE(config::flag_value(again, "native_app_installed"));
}

TEST_F(SettingsFile, RemovedKeyboardKeysLeaveTheFileAndComeBackEmpty)
{
    Settings s = config::load();
    s["keyboard_mac"] = "AA:BB:CC:DD:EE:FF";
    s["keyboard_name"] = "K380";
    s.erase("keyboard_mac");
    s.erase("keyboard_name");
    config::save(s);
    const std::string text = read_file(config::CONFIG_FILE());
    EXPECT_EQ(text.find("keyboard_mac"), std::string::npos);
    EXPECT_EQ(text.find("keyboard_name"), std::string::npos);
    const Settings again = config::load();
    EXPECT_EQ(again["keyboard_mac"], "");
    EXPECT_EQ(again["keyboard_name"], "");
}

TEST_F(SettingsFile, NonAsciiTextIsEscapedAndLoadsBackUnchanged)
{
    Settings s = config::load();
    const std::string name = "Clavier fran\xC3\xA7"
                             "ais \xE2\x8C\xA8 \xF0\x9F\x8E\xB9";
    s["keyboard_name"] = name;
    config::save(s);
    const std::string text = read_file(config::CONFIG_FILE());
    EXPECT_NE(text.find(R"("Clavier fran\u00e7ais \u2328 \ud83c\udfb9")"), std::string::npos);
    for (const char c : text)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_EQ(config::load()["keyboard_name"], name);
}

TEST_F(SettingsFile, WrongTypesFallBackToTheirDefaults)
{
    write_file(config::CONFIG_FILE(),
               R"({"ip": 5, "service_installed": "yes", "keyboard_mac": null,
                   "native_app_installed": "true", "keyboard_layout": "German"})");
    const Settings s = config::load();
    EXPECT_EQ(s["ip"], "10.11.99.1");
    EXPECT_EQ(s["service_installed"], false);
    EXPECT_EQ(s["keyboard_mac"], "");
    EXPECT_EQ(s["keyboard_layout"], "German");
    EXPECT_FALSE(s.contains("native_app_installed"));
    EXPECT_FALSE(config::flag_value(s, "native_app_installed"));
}

class UnreadableSettingsFile : public SettingsFile, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadableSettingsFile, IsMovedAsideWholeAndTheDefaultsAreUsed)
{
    const std::string content = GetParam();
    write_file(config::CONFIG_FILE(), content);
    config::LoadReport report;
    const Settings s = config::load(&report);
    EXPECT_EQ(s, config::DEFAULTS());
    ASSERT_FALSE(report.moved_aside.empty());
    EXPECT_EQ(report.moved_aside.parent_path(), config::CONFIG_DIR());
    EXPECT_EQ(report.moved_aside.filename().string().rfind("config.json.bad-", 0), 0u);
    EXPECT_EQ(read_file(report.moved_aside), content);
    EXPECT_FALSE(std::filesystem::exists(config::CONFIG_FILE()));

    // A second bad file in the same second does not overwrite the first.
    write_file(config::CONFIG_FILE(), content);
    config::LoadReport second;
    config::load(&second);
    EXPECT_NE(second.moved_aside, report.moved_aside);
    EXPECT_TRUE(std::filesystem::exists(report.moved_aside));
}

TEST_F(SettingsFile, TheCopyOfABrokenFileNeverKeepsTheLegacyPassword)
{
    write_file(config::CONFIG_FILE(), "{\"ip\": \"10.11.99.1\", \"password_b64\" : \"c2VjcmV0\\\"\", [");
    config::LoadReport report;
    config::load(&report);
    ASSERT_FALSE(report.moved_aside.empty());
    EXPECT_EQ(read_file(report.moved_aside), "{\"ip\": \"10.11.99.1\", \"password_b64\" : \"\", [");
    EXPECT_EQ(std::filesystem::status(report.moved_aside).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Cut off inside the value.
    write_file(config::CONFIG_FILE(), "{\"password_b64\":\"c2VjcmV0");
    config::load(&report);
    EXPECT_EQ(read_file(report.moved_aside), "{\"password_b64\":\"\"");
}

TEST_F(SettingsFile, TheFolderAndItsFilesAreTheUsersAlone)
{
    using std::filesystem::perms;
    // A folder left readable by everyone by an earlier version is closed too.
    std::filesystem::create_directories(config::CONFIG_DIR());
    std::filesystem::permissions(config::CONFIG_DIR(), perms(0755));
    config::save(config::load());
    known_hosts::remember(config::KNOWN_HOSTS_FILE(), "10.11.99.1", {"ssh-ed25519", "AAAA"});
    EXPECT_EQ(std::filesystem::status(config::CONFIG_DIR()).permissions(), perms::owner_all);
    for (const auto& file : {config::CONFIG_FILE(), config::KNOWN_HOSTS_FILE()})
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write)
            << file;

    // A first host key creates the folder private as well.
    std::filesystem::remove_all(config::CONFIG_DIR());
    known_hosts::remember(config::KNOWN_HOSTS_FILE(), "10.11.99.1", {"ssh-ed25519", "AAAA"});
    EXPECT_EQ(std::filesystem::status(config::CONFIG_DIR()).permissions(), perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Contents, UnreadableSettingsFile,
                         testing::Values("{\"ip\": \"10.11.99.1\",", "not json", "", "[1, 2, 3]", "\"text\"",
                                         "{\"a\": \"\xff\"}"));

TEST_F(SettingsFile, SaveReplacesTheFileWithoutLeavingTemporaries)
{
    Settings s = config::load();
    s["ip"] = "10.0.0.2";
    config::save(s);
    s["ip"] = "10.0.0.3";
    config::save(s);
    EXPECT_EQ(config::load()["ip"], "10.0.0.3");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(config::CONFIG_DIR()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"config.json"});
}

TEST_F(SettingsFile, SaveReportsAFolderThatCannotBeCreated)
{
    write_file(home.path() / ".keyferry", "a file where the folder should be");
    EXPECT_THROW(config::save(config::DEFAULTS()), std::runtime_error);
}

// --- The password, with a real Secret Service ---------------------------------

TEST_F(SettingsFile, PasswordGoesToTheCredentialStoreNeverToTheFile)
{
    Settings s = config::load();
    s["password_b64"] = "b2xk"; // "old"
    config::set_password(s, "s3cret pass");
    config::save(s);
    EXPECT_EQ(s["password_b64"], "");
    EXPECT_EQ(read_file(config::CONFIG_FILE()).find("s3cret"), std::string::npos);
    EXPECT_EQ(config::get_password(config::load()), "s3cret pass");
    EXPECT_EQ(credential_store::read_password(), "s3cret pass");
}

TEST_F(SettingsFile, AnEmptyPasswordForgetsTheStoredOne)
{
    Settings s = config::load();
    config::set_password(s, "first");
    config::set_password(s, "");
    EXPECT_EQ(credential_store::read_password(), std::nullopt);
    EXPECT_EQ(config::get_password(s), "");
}

TEST_F(SettingsFile, TheLegacyPasswordIsReadAndThenMovedToTheStore)
{
    // "sécret" in UTF-8, Base64.
    write_file(config::CONFIG_FILE(), R"({"password_b64": "c8OpY3JldA=="})");
    Settings s = config::load();
    const std::string password = config::get_password(s);
    EXPECT_EQ(password, "s\xC3\xA9"
                        "cret");
    config::set_password(s, password);
    config::save(s);
    EXPECT_EQ(config::load()["password_b64"], "");
    EXPECT_EQ(config::get_password(config::load()), password);
}

TEST_F(SettingsFile, TheStoredPasswordWinsOverTheLegacyOne)
{
    Settings s = config::load();
    config::set_password(s, "stored");
    s["password_b64"] = "bGVnYWN5"; // "legacy"
    EXPECT_EQ(config::get_password(s), "stored");
}

struct LegacyCase {
    const char* encoded;
    const char* expected;
};

class LegacyPassword : public SettingsFile, public testing::WithParamInterface<LegacyCase> {};

TEST_P(LegacyPassword, DecodesOrGivesTheEmptyText)
{
    Settings s = config::DEFAULTS();
    s["password_b64"] = GetParam().encoded;
    EXPECT_EQ(config::get_password(s), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, LegacyPassword,
                         testing::Values(LegacyCase{"", ""}, LegacyCase{"cGFzcw==", "pass"},
                                         LegacyCase{"not base64!", ""},
                                         LegacyCase{"cGFzcw", ""}, // missing padding
                                         LegacyCase{"/w==", ""})); // byte 0xFF, not UTF-8

// --- Without any credential store (run with no D-Bus session bus) ------------

TEST(NoCredentialStore, ThePasswordIsSimplyNotRemembered)
{
    test::TempHome home;
    Settings s = config::load();
    EXPECT_NO_THROW(config::set_password(s, "typed"));
    config::save(s);
    EXPECT_EQ(config::get_password(config::load()), "");
    EXPECT_EQ(read_file(config::CONFIG_FILE()).find("typed"), std::string::npos);
}

} // namespace
} // namespace keyferry
