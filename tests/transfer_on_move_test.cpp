// Many switches of the keyboard language in a row on the tablet's own SSH
// server (dropbear), with its SFTP server and without one. A switch moves the
// largest files the program sends and reads, and runs commands right after
// each transfer: where dropbear's faults showed.
#include "host/config.h"
#include "language/layout_patcher.h"
#include "layouts.h"
#include "safety/tablet_guard.h"
#include "transport/ssh_client.h"

#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace keyferry {
namespace {

namespace sim = test::sim;

class LanguageSwitchesInARow : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        if (!sftp() && sim::server() != "dropbear")
            GTEST_SKIP() << "only a dropbear Move can do without an SFTP server";
        sim::setSftpServer(sftp());
        sim::putSystemFile(LIBEPAPER_PATH, m_stock);
        m_ssh.connect(sim::host(), sim::password());
        m_ssh.exec(START_INTERFACE);
    }

    void TearDown() override
    {
        if (sim::available() && sim::server() == "dropbear")
            sim::setSftpServer(true);
    }

    bool sftp() const { return GetParam(); }

    const std::string m_stock = test::fakeLibepaper();
    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

INSTANTIATE_TEST_SUITE_P(SftpOrNot, LanguageSwitchesInARow, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& sftp) {
                             return sftp.param ? "WithSftp" : "WithoutSftp";
                         });

TEST_P(LanguageSwitchesInARow, TwentyInARowAllArrive)
{
    const auto& catalogue = layouts::layouts();
    ASSERT_GE(catalogue.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        const std::string key = catalogue[i].key;
        SCOPED_TRACE(key);
        ASSERT_NO_THROW(applyLayout(m_ssh, key));
        EXPECT_TRUE(test::readFile(sim::path(LIBEPAPER_PATH)) == patchBinary(m_stock, key));
        EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), key);
        // What the link monitor sends next.
        EXPECT_EQ(m_ssh.exec("true", 3).exitCode, 0);
    }
    EXPECT_TRUE(m_ssh.isConnected());
}

} // namespace
} // namespace keyferry
