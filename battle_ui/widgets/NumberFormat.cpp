/*
 * Expands a format string by copying its plain text and replacing each braced item with the
 * number. FormatNumber finds the items, Item splits off width and spec, and Standard tries the
 * letter forms; whatever it turns down goes to Custom as a digit picture. Both fill in a Fixed and
 * leave rounding, padding and grouping to Write, except for the general form, which goes through
 * snprintf.
 */
#include "battle_ui/widgets/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/base/Text.h"

namespace pelto {
namespace {

constexpr int StandardDecimals = 2;  ///< Of "N" and "F" without a count.
constexpr int GeneralDigits = 7;     ///< Significant digits of a plain "{0}", all that a float holds.
constexpr int MostDecimals = 9;
constexpr double PercentScale = 100;

/// A number written out with a point.
struct Fixed {
    int decimals = 0;
    int leastDecimals = 0;  ///< Zeros at the end are dropped down to these.
    int leastDigits = 1;    ///< Before the point; none writes ".5" for 0.5.
    bool grouped = false;
    double scale = 1;
};

// Accepts the text only if all of it is a number: "12" gives 12, while "" and "2x" give the
// fallback.
int Count(std::string_view digits, int otherwise) {
    int count = otherwise;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    return error == std::errc() && end == digits.data() + digits.size() ? count : otherwise;
}

// Works from the right, so that the positions still to come are not shifted: 1234567 becomes
// 1234,567 and then 1,234,567.
std::string Group(std::string digits) {
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(at, 1, ',');
    }
    return digits;
}

// Rounds once, in units of the last decimal, and splits afterwards, so that a carry reaches the
// whole part: 0.999 with two decimals is 99.9 units, rounds to 100 and gives 1.00.
std::string Write(double number, const Fixed& fixed) {
    const int decimals = std::clamp(fixed.decimals, 0, MostDecimals);
    const double unit = std::pow(10.0, decimals);
    // std::round takes halves away from zero.
    const double rounded = std::round(std::abs(number * fixed.scale) * unit);
    const double whole = std::floor(rounded / unit);
    std::string digits = whole == 0 && fixed.leastDigits == 0 ? "" : Concat(static_cast<long long>(whole));
    digits.insert(0, std::max<int>(fixed.leastDigits - static_cast<int>(digits.size()), 0), '0');
    std::string fraction;
    if (decimals > 0) {
        fraction = Concat(static_cast<long long>(rounded - whole * unit));
        // Restores the leading zeros that an integer loses: 2.05 leaves 5 of 100 units, which must
        // read 05.
        fraction.insert(0, decimals - fraction.size(), '0');
    }
    while (static_cast<int>(fraction.size()) > fixed.leastDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    // A negative number that rounds to zero gets no sign, so -0.001 with two decimals is 0.00.
    const std::string sign = number < 0 && rounded != 0 ? "-" : "";
    return sign + (fixed.grouped ? Group(digits) : digits) + (fraction.empty() ? "" : "." + fraction);
}

std::string General(double number, int digits) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*G", digits, number);
    return text.data();
}

/// "N2", "F0", "G3" and the like.
std::optional<std::string> Standard(std::string_view spec, double number) {
    if (spec.empty()) {
        return General(number, GeneralDigits);
    }
    // -1 marks a missing or unreadable count. A lone letter then takes its default, while "0.00"
    // is no letter form and is left to Custom.
    const int count = Count(spec.substr(1), -1);
    if (count < 0 && spec.size() > 1) {
        return std::nullopt;
    }
    const int decimals = count < 0 ? StandardDecimals : count;
    switch (spec[0]) {
        case 'N':
        case 'n':
            return Write(number, {.decimals = decimals, .leastDecimals = decimals, .grouped = true});
        case 'F':
        case 'f':
            return Write(number, {.decimals = decimals, .leastDecimals = decimals});
        case 'G':
        case 'g':
            return General(number, count <= 0 ? GeneralDigits : count);
        default:
            return std::nullopt;
    }
}

/// A picture of the number such as "#,0.0#": "0" is a digit that is always written, "#" one written if it counts, a
/// comma among the digits groups them, and "%" makes the number a percentage. The rest is written as it stands.
std::string Custom(std::string_view spec, double number) {
    // Spans the digit picture; text before and after it is kept. For 1234.5, "#,0.0#" asks for
    // grouping, at least one whole digit and one to two decimals, which gives 1,234.5.
    const std::size_t first = spec.find_first_of("0#.,");
    if (first == std::string_view::npos) {
        return std::string(spec);
    }
    const std::size_t last = spec.find_last_of("0#.,");
    const std::string_view picture = spec.substr(first, last - first + 1);
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    Fixed fixed{.leastDigits = static_cast<int>(std::ranges::count(whole, '0')),
                .grouped = whole.find(',') < whole.find_last_of("0#"),
                .scale = spec.find('%') != std::string_view::npos ? PercentScale : 1};
    for (const char c : fraction) {
        if (c == '0' || c == '#') {
            ++fixed.decimals;
            fixed.leastDecimals = c == '0' ? fixed.decimals : fixed.leastDecimals;
        }
    }
    return Concat(spec.substr(0, first), Write(number, fixed), spec.substr(last + 1));
}

/// One "{0,width:spec}".
std::string Item(std::string_view item, double number) {
    const std::size_t colon = std::min(item.find(':'), item.size());
    const std::string_view head = item.substr(0, colon);
    const std::string_view spec = item.substr(std::min(colon + 1, item.size()));
    const auto comma = std::ranges::find(head, ',');
    const int width = comma == head.end() ? 0 : Count(Trim(std::string_view(comma + 1, head.end())), 0);
    const std::optional<std::string> standard = Standard(spec, number);
    std::string text = standard ? *standard : Custom(spec, number);
    const std::size_t padding = std::max<int>(std::abs(width) - static_cast<int>(text.size()), 0);
    return width < 0 ? text.append(padding, ' ') : text.insert(0, padding, ' ');
}

}  // namespace

std::string FormatNumber(std::string_view format, float number) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            text += c;
            ++at;
            continue;
        }
        // An opening brace without a closing one, like a stray closing brace, is copied as it
        // stands.
        const std::size_t end = c == '{' ? format.find('}', at) : std::string_view::npos;
        if (end == std::string_view::npos) {
            text += c;
            continue;
        }
        text += Item(format.substr(at + 1, end - at - 1), number);
        at = end;
    }
    return text;
}

}  // namespace pelto
