/*
 * Makes command output valid UTF-8 and sends local files to the tablet. Decoding scans the bytes
 * first and goes through QString only when the scan fails. An upload holds the whole file in
 * memory and passes it to the subclass's uploadBytes.
 */
#include "transport/transport.h"

#include "host/local_files.h"
#include "outcome/device_error.h"

#include <QFile>

#include <stdexcept>

namespace keyferry {

namespace {

// Whether the bytes are well-formed UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        // Only the second byte's range varies with the lead: E0 80 would be overlong, ED A0 starts
        // surrogate U+D800 and F4 90 reaches U+110000.
        unsigned char lo = 0x80, hi = 0xBF;
        if (*p >= 0xC2 && *p <= 0xDF) {
            extra = 1;
        } else if (*p >= 0xE0 && *p <= 0xEF) {
            extra = 2;
            lo = *p == 0xE0 ? 0xA0 : 0x80;
            hi = *p == 0xED ? 0x9F : 0xBF;
        } else if (*p >= 0xF0 && *p <= 0xF4) {
            extra = 3;
            lo = *p == 0xF0 ? 0x90 : 0x80;
            hi = *p == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length test comes first so that p[1] is not read past the end: E2 82 with nothing
        // after it gives 2 <= 2 and fails.
        if (end - p <= extra || p[1] < lo || p[1] > hi)
            return false;
        for (int i = 2; i <= extra; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        p += extra + 1;
    }
    return true;
}

} // namespace

std::string decodeUtf8Lossy(std::string bytes)
{
    // Command output is nearly always valid: then it is returned as it is, uncopied.
    if (isValidUtf8(bytes))
        return bytes;
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

// --- Channel ----------------------------------------------------------------

void Transport::upload(const std::filesystem::path& localPath, const std::string& remotePath)
{
    QFile file(qpath(localPath));
    if (!file.open(QIODevice::ReadOnly))
        throw DeviceError(FailureCode::LocalReadFailed, {localPath.string()},
                          file.errorString().toStdString());
    const QByteArray data = file.readAll();
    // The view borrows data's buffer, so data must outlive this call.
    uploadBytes(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), remotePath);
}

} // namespace keyferry
