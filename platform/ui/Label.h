#pragma once

#include "platform/text/TextLayout.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Graphic.h"

namespace pelto {

/// Rich text in a rectangle. It shrinks as far as it must to fit, so it is never clipped.
class Label final : public Graphic {
public:
    std::shared_ptr<Font> font;  ///< Null is the game's usual one.
    float size = 32;             ///< Canvas units.
    Alignment align;
    bool wrap = false;
    float lineSpacing = 1;

    Label() { blocksTouches = false; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Rect& rect, const Color& shade) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Without its tags and sprites.
    std::string PlainText() const;

    /// Tags do not count; sprites and spaces do.
    int CharacterCount() const;
    /// Shows only the first so many, each where it stands in the whole text. Negative shows them all.
    void SetVisibleCharacters(int count) { _paint.visibleCharacters = count; }
    /// The room that the text takes up in its rectangle.
    Vec2 TextSize() const;

private:
    const TextLayout& LayOut(const Rect& rect) const;

    std::string _text;
    TextPaint _paint;
    mutable TextLayout _layout;
};

}  // namespace pelto
