#pragma once

// Small text helpers for reading what the tablet's tools print.

#include <algorithm>
#include <cctype>
#include <string>

namespace keyferry::text {

// Without leading and trailing white space.
inline std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

// ASCII letters in lower case.
inline std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace keyferry::text
