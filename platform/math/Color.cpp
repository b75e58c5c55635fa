/*
 * Turns a palette name or a hex code into a color, by way of one 32-bit number that holds the four
 * channels.
 */
#include "platform/math/Color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace pelto {
namespace {

constexpr std::pair<std::string_view, std::string_view> Palette[] = {
    {"ink", "#33200f"},   {"parchment", "#f6e3b4"}, {"wood", "#b9793c"},    {"stone", "#a9a59b"}, {"metal", "#5f7186"},
    {"green", "#62b83a"}, {"red", "#d2452f"},       {"gold", "#ffc832"},    {"gem", "#c850e0"},   {"sky", "#6fb9ee"},
    {"white", "#ffffff"}, {"black", "#000000"},     {"clear", "#00000000"},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, hex] : Palette) {
        if (text == name) {
            // The palette's values start with "#" and match no name, so this goes one level deep.
            return Parse(hex);
        }
    }
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so `text[0]` exists. A character that is no hex digit ends the
    // parse before `end`.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#33200f" becomes 0x33200fff, whose top byte 0x33 gives a red of 51 / 255 = 0.2.
    bits = hasAlpha ? bits : bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace pelto
