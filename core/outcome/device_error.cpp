#include "outcome/device_error.h"
#include "outcome/text.h"

#include <array>
#include <charconv>

namespace keyferry {

namespace {

std::string describe(const Failure& failure)
{
    std::string text = codeName(failure.code);
    // CommandTimedOut with "30" and "ls" gives "CommandTimedOut (30, ls)"; without arguments no
    // brackets appear.
    for (std::size_t i = 0; i < failure.args.size(); ++i)
        text += (i ? ", " : " (") + failure.args[i] + (i + 1 == failure.args.size() ? ")" : "");
    if (!failure.detail.empty())
        text += ": " + failure.detail;
    return text;
}

} // namespace

const char* codeName(FailureCode code)
{
    switch (code) {
// The list macro expands to one case per code, so a code added there gets its name here unaided.
#define KEYFERRY_NAME(name)                                                                                  \
    case FailureCode::name: return #name;
        KEYFERRY_FAILURES(KEYFERRY_NAME)
#undef KEYFERRY_NAME
    }
    return "?";
}

const char* codeName(StatusCode code)
{
    switch (code) {
#define KEYFERRY_NAME(name)                                                                                  \
    case StatusCode::name: return #name;
        KEYFERRY_STATUSES(KEYFERRY_NAME)
#undef KEYFERRY_NAME
    }
    return "?";
}

// The base class is initialized before the member, so describe reads the failure before it is
// moved from.
DeviceError::DeviceError(Failure failure)
    : std::runtime_error(describe(failure))
    , m_failure(std::move(failure))
{
}

DeviceError::DeviceError(FailureCode code, std::vector<std::string> args, std::string detail)
    : DeviceError(Failure{code, std::move(args), std::move(detail)})
{
}

std::string commandDetail(int exitCode, const std::string& out, const std::string& err)
{
    const std::string said = text::trimmed(err.empty() ? out : err);
    return said.empty() ? "exit code " + std::to_string(exitCode) : said;
}

std::string formatSeconds(double seconds)
{
    std::array<char, 32> buf{};
    // Without a format, to_chars writes the shortest text that reads back as the same value: 30.0
    // gives "30", where std::to_string would give "30.000000".
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), seconds);
    return ec == std::errc() ? std::string(buf.data(), end) : std::to_string(seconds);
}

} // namespace keyferry
