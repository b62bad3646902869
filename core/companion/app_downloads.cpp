#include "companion/app_downloads.h"

#include <algorithm>
#include <stdexcept>

namespace keyferry::companion {

namespace {

bool isHexDigest(const std::string& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Characters that mean nothing to the shell inside single quotes nor to wget.
bool isPlainHttpsUrl(const std::string& url)
{
    static const std::string allowed =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/:%+=?&";
    return url.rfind("https://", 0) == 0 && url.size() > 8 &&
           url.find_first_not_of(allowed) == std::string::npos;
}

bool isPlainPath(const std::string& path)
{
    static const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._/";
    return path.rfind("/tmp/", 0) == 0 && path.find_first_not_of(allowed) == std::string::npos &&
           path.find("..") == std::string::npos;
}

} // namespace

std::string verifiedDownloadCommand(const Download& download, const std::string& tempFile,
                                    const std::string& args)
{
    if (!isPlainHttpsUrl(download.url))
        throw std::invalid_argument("not a plain HTTPS address: " + download.url);
    if (!isHexDigest(download.sha256))
        throw std::invalid_argument("not a SHA-256 digest in lower-case hex: " + download.sha256);
    if (!isPlainPath(tempFile))
        throw std::invalid_argument("not a plain file name under /tmp: " + tempFile);
    // wget checks the server's certificate unless told not to; the digest,
    // computed on the tablet, decides whether the file runs at all.
    const std::string& f = tempFile;
    return "rm -f " + f + "; trap 'rm -f " + f + "' EXIT; wget -q -O " + f + " '" + download.url +
           "' && [ \"$(sha256sum " + f + " | cut -d' ' -f1)\" = " + download.sha256 + " ] && bash " + f +
           (args.empty() ? "" : " " + args);
}

} // namespace keyferry::companion
