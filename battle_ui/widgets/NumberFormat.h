#pragma once

#include <string>
#include <string_view>

namespace pelto {

/// Writes a number into a label's format, where "{0}" stands for it: "{0:n0}" with its digits grouped and no decimals,
/// "{0:F2}" or "{0:0.00}" with two decimals, "{0,6}" padded to six characters. "{{" and "}}" are braces. A number that
/// falls halfway is rounded away from zero. Plain "{0}" gives up to seven significant digits.
std::string FormatNumber(std::string_view format, float number);

}  // namespace pelto
