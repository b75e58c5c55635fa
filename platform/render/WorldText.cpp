/*
 * Lays rich text out about the object's origin, then measures or draws it. Bounds, size and
 * painting all go through `Layout`, which passes the current fields on at each call, so a changed
 * field needs no notice.
 */
#include "platform/render/WorldText.h"

#include "platform/render/Painter.h"

namespace pelto {

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", _text);
    fields("font", font);
    fields("size", size);
    fields("color", color);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("wrapWidth", wrapWidth);
    fields("billboard", billboard);
}

const TextLayout& WorldText::Layout() const {
    // The box has no height and is centred on the origin; a width of 0 shrinks it to a point and
    // turns wrapping off.
    _layout.Set(_text, {.font = font, .size = size, .wrap = wrapWidth > 0}, {{-wrapWidth / 2, 0}, {wrapWidth / 2, 0}});
    return _layout;
}

Bounds WorldText::WorldBounds() const {
    // The outline is a share of the size: 0.1 at size 2 widens each side by 0.2.
    const Vec2 half = Layout().Size() / 2.0f + outline * size;
    return FlatBounds({-half, half}, billboard);
}

void WorldText::Paint(Painter& painter, const View& view) const {
    painter.SetTransform(FlatMatrix(view, billboard));
    Layout().Draw(painter, {.color = color, .outline = outline, .outlineColor = outlineColor});
}

}  // namespace pelto
