#pragma once

// The two published installers that the companion app's prerequisites come
// from. Each digest pins one exact file: an address and its digest change
// together, and a file whose digest differs is never run.

#include <string>
#include <string_view>

namespace keyferry::companion {

// Installs Entware on the aarch64 tablets; accepts "--force" for a run without questions.
inline constexpr std::string_view ENTWARE_INSTALLER_URL =
    "https://raw.githubusercontent.com/hmenzagh/rmpp-entware/2da018afd2ed2d714a21732b6b25655f1ffca521/"
    "rmpp_entware.sh";
inline constexpr std::string_view ENTWARE_INSTALLER_SHA256 =
    "d6254426da2ab0dde0b3086fd99d839d19b67f3ff80a894276e8395b0424f416";

// The bootstrap of the Vellum command-line tool, release v0.1.7.
inline constexpr std::string_view VELLUM_BOOTSTRAP_URL =
    "https://github.com/vellum-dev/vellum-cli/releases/download/v0.1.7/bootstrap.sh";
inline constexpr std::string_view VELLUM_BOOTSTRAP_SHA256 =
    "3f2a4c721fa71919f747cec8047d34305179bf069be20db78ae98041525f2da4";

// A file to fetch and the SHA-256 digest (64 lower-case hex digits) it must have.
struct Download {
    std::string url;
    std::string sha256;
};

// One remote command that downloads the file over HTTPS into `tempFile` on
// the tablet, computes its digest there, runs it with bash and `args` only
// when the digest matches, and deletes `tempFile` however it ends.
// Throws std::invalid_argument for an address that is not plain HTTPS or a
// digest that is not 64 hex digits.
std::string verifiedDownloadCommand(const Download& download, const std::string& tempFile,
                                    const std::string& args = {});

} // namespace keyferry::companion
