#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace pelto {

/// One character or inline sprite, with the tags that apply to it.
struct RichCharacter {
    char32_t code = 0;
    int sprite = -1;  ///< An index into the text sprites, or negative for a character.
    float size = 0;
    std::optional<Color> color;
};

/// Reads UTF-8 with the tags <size=28>, <size=75%>, <color=#rrggbb>, </size>, </color> and <sprite=0>. What is not a
/// valid tag stays as text, and a damaged character becomes a question mark.
std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize);
/// What is left to read once the tags and sprites are gone.
std::string WithoutTags(std::string_view text);

}  // namespace pelto
