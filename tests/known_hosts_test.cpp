/*
 * Takes one known-hosts file from missing to filled to cleared, checking that adding and removing
 * one address leaves the lines of the others in place.
 */
#include "transport/known_hosts.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace keyferry {
namespace {

using knownHosts::HostKey;

TEST(KnownHosts, LinesAreFoundByExactAddressAndOthersAreKept)
{
    test::TempHome home;
    const auto file = home.path() / "sub/known_hosts";
    EXPECT_EQ(knownHosts::lookup(file, "10.11.99.1"), std::nullopt);

    test::writeFile(file, "# a comment\n"
                          "10.11.99.10 ssh-rsa AAAAB3\n"
                          "[10.11.99.1]:2222 ssh-ed25519 AAAAPORT\r\n"
                          "garbage\n");
    knownHosts::remember(file, "10.11.99.1", HostKey{"ssh-ed25519", "AAAAC3"});
    EXPECT_EQ(knownHosts::lookup(file, "10.11.99.1"), (HostKey{"ssh-ed25519", "AAAAC3"}));
    EXPECT_EQ(knownHosts::lookup(file, "10.11.99.10"), (HostKey{"ssh-rsa", "AAAAB3"}));
    EXPECT_EQ(knownHosts::lookup(file, "#"), std::nullopt);

    EXPECT_TRUE(knownHosts::forget(file, "10.11.99.1"));
    EXPECT_FALSE(knownHosts::forget(file, "10.11.99.1"));
    // The CRLF line comes back with a bare newline.
    EXPECT_EQ(test::readFile(file), "# a comment\n"
                                    "10.11.99.10 ssh-rsa AAAAB3\n"
                                    "[10.11.99.1]:2222 ssh-ed25519 AAAAPORT\n"
                                    "garbage\n");
}

} // namespace
} // namespace keyferry
