#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pelto {

/// The text forms of the arguments, one after another.
template <class... Items>
std::string Concat(const Items&... items) {
    std::ostringstream text;
    ((text << items), ...);
    return text.str();
}

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// 1234567 as "1,234,567".
std::string GroupDigits(long long number);

}  // namespace pelto
