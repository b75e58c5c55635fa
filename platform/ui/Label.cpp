/*
 * Draws tagged text and answers questions about its size and length. Drawing and measuring both
 * pass through LayOut, which hands the current text and format to one kept layout, so a
 * measurement does not have to wait for a draw.
 */
#include "platform/ui/Label.h"

#include "platform/render/Font.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

/// Outlined letters stand a little apart, or their words run together.
constexpr float SpacingPerOutline = 0.35f;

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", font);
    fields("size", size);
    fields("align", align);
    fields("wrap", wrap);
    fields("lineSpacing", lineSpacing);
    fields("outline", _paint.outline);
    fields("outlineColor", _paint.outlineColor);
    fields("shadow", _paint.shadow);
    fields("shadowColor", _paint.shadowColor);
}

void Label::Draw(Painter& painter, const Rect& rect, const Color& shade) {
    // Taken afresh at each draw, so changes of tint and inherited fading show without a new
    // layout.
    _paint.color = color * shade;
    LayOut(rect).Draw(painter, _paint);
}

std::string Label::PlainText() const {
    return WithoutTags(_text);
}

int Label::CharacterCount() const {
    return LayOut(UiRect::RectOf(&Object())).CharacterCount();
}

Vec2 Label::TextSize() const {
    return LayOut(UiRect::RectOf(&Object())).Size();
}

const TextLayout& Label::LayOut(const Rect& rect) const {
    // An outline of 0.2 adds 0.07 of the character size between letters, or 2.24 units at size 32.
    _layout.Set(_text, {font, size, align.share, wrap, lineSpacing, _paint.outline * SpacingPerOutline}, rect);
    return _layout;
}

}  // namespace pelto
