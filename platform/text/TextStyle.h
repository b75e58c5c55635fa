#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace pelto {

class Font;

/// What decides where the characters of a text go.
struct TextFormat {
    std::shared_ptr<Font> font;  ///< Null is the game's usual one.
    float size = 32;
    Vec2 align{0.5f};  ///< Shares of the box from its bottom left.
    bool wrap = false;
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< Added between characters, in shares of their size.

    bool operator==(const TextFormat&) const = default;
};

/// How laid-out text is painted. Lengths are shares of the size of the text.
struct TextPaint {
    Color color;  ///< Its alpha also fades tagged colours, sprites, the outline and the shadow.
    float outline = 0;
    Color outlineColor{0.2f, 0.125f, 0.06f, 1};
    Vec2 shadow{0};
    Color shadowColor{0.2f, 0.125f, 0.06f, 0.6f};
    int visibleCharacters = -1;  ///< Negative shows them all.
};

}  // namespace pelto
