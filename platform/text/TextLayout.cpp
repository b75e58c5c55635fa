/*
 * Lays out rich text in a box and draws it. Set runs three steps in order: Measure turns the text
 * into items with advances, Fit breaks them into lines and finds the shrink factor, and Place
 * gives each item its pen position. Advances, line widths and `_size` stay unshrunk, and `_shrink`
 * is applied only when comparing with the box, placing and drawing. Draw changes nothing and can
 * show just the first part of the items.
 */
#include "platform/text/TextLayout.h"

#include "platform/base/Resettable.h"
#include "platform/data/Fields.h"
#include "platform/render/Font.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

namespace pelto {
namespace {

// In shares of the size of the text.
constexpr float LinePitch = 1.15f;
constexpr float SpriteSide = 1.05f;
constexpr float SpriteAdvance = 1.2f;

// Each step halves the range, so the factor is found to within 1/256.
constexpr int ShrinkSearchSteps = 8;

/// The pictures that sprite tags stand for.
class TextSprites {
public:
    TextSprites() { ReadRecord(Resources::ReadText("Data/TextSprites").value_or(""), *this); }

    void Describe(Fields& fields) { fields("sprites", _sprites); }
    const Sprite* At(int index) const {
        return index >= 0 && index < std::ssize(_sprites) ? _sprites[index].get() : nullptr;
    }

private:
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

Resettable<TextSprites> textSprites;

// False for spaces, control characters and sprites, whose code is 0.
bool IsGlyph(const RichCharacter& character) {
    return character.code > U' ';
}

}  // namespace

void TextLayout::Set(const std::string& text, const TextFormat& format, const Rect& box) {
    // Without a font nothing was laid out, so the next call tries again even with the same
    // arguments.
    if (_font && text == _text && format == _format && box.min == _box.min && box.max == _box.max) {
        return;
    }
    _text = text;
    _format = format;
    _box = box;
    _font = format.font ? format.font : Font::Default();
    if (_font) {
        Measure();
        Fit();
        Place();
    }
}

void TextLayout::Measure() {
    _items.clear();
    char32_t previous = 0;
    for (RichCharacter character : ParseRichText(_text, _format.size)) {
        if (IsGlyph(character) && !_font->HasGlyph(character.code)) {
            character.code = U'?';
        }
        if (previous > U' ' && IsGlyph(character)) {
            // Kerning belongs to the gap between two glyphs and is added to the earlier item. A
            // sprite's code of 0 keeps it out of kerning on both sides.
            _items.back().advance += _font->Kerning(previous, character.code) * character.size;
        }
        if (!_items.empty()) {
            // Spacing goes to the item before as well, so the last one has none behind it.
            _items.back().advance += _format.letterSpacing * character.size;
        }
        const float advance = character.sprite >= 0    ? SpriteAdvance
                              : character.code >= U' ' ? _font->Advance(character.code)
                                                       : 0;
        _items.push_back({character, advance * character.size});
        previous = character.code;
    }
}

// Each call of FitsAt overwrites the lines, the size and the shrink factor, so the chosen factor
// must be tried last to leave its own layout behind. If 0.5 fits, 0.75 is next; if not, 0.25.
void TextLayout::Fit() {
    if (FitsAt(1)) {
        return;
    }
    // Smaller text may need fewer lines, so wrapped text is searched for the largest size that fits.
    float tooLarge = 1;
    float fitting = 0;
    for (int step = 0; _format.wrap && step < ShrinkSearchSteps; ++step) {
        const float middle = (tooLarge + fitting) / 2;
        (FitsAt(middle) ? fitting : tooLarge) = middle;
    }
    if (FitsAt(fitting > 0 ? fitting : tooLarge)) {
        return;
    }
    for (const int axis : {0, 1}) {
        if (_box.Size()[axis] > 0 && _size[axis] > 0) {
            _shrink = std::min(_shrink, _box.Size()[axis] / _size[axis]);
        }
    }
}

bool TextLayout::FitsAt(float shrink) {
    const Vec2 room = _box.Size();
    _shrink = shrink;
    // Lines are measured unshrunk, so the limit grows instead: a box 100 wide at factor 0.5 breaks
    // at 200.
    BreakLines(_format.wrap && room.x > 0 ? room.x / shrink : std::numeric_limits<float>::infinity());
    return (room.x <= 0 || Size().x <= room.x) && (room.y <= 0 || Size().y <= room.y);
}

// Greedy breaking, where `begin` starts the line and `word` the word being read. With a width of
// 10 and advances of 3, `aa bb` reaches 12 at the first b, so the line ends after the space and
// the new one starts with a width of 3.
void TextLayout::BreakLines(float width) {
    _lines.clear();
    _size = Vec2(0);
    std::size_t begin = 0;
    std::size_t word = 0;
    float lineWidth = 0;
    float wordWidth = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const char32_t code = _items[i].character.code;
        lineWidth += _items[i].advance;
        wordWidth += _items[i].advance;
        if (code == U' ' || code == U'\n') {
            word = i + 1;
            wordWidth = 0;
        }
        // A space never breaks a line, so it may hang over the edge. A word that is alone on its
        // line is not split either; if it is too wide, Fit has to shrink the text.
        if (code == U'\n' || (code != U' ' && lineWidth > width && word > begin)) {
            AddLine(begin, word);
            begin = word;
            lineWidth = wordWidth;
        }
    }
    // A text that ends in a line break gets no empty line after it.
    if (begin < _items.size()) {
        AddLine(begin, _items.size());
    }
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    Line line{begin, end};
    float pen = 0;
    for (const Item& item : std::span(_items).subspan(begin, end - begin)) {
        pen += item.advance;
        line.size = std::max(line.size, item.character.size);
        if (IsGlyph(item.character) || item.character.sprite >= 0) {
            // Spaces at the end do not count towards the width, or centred and right-aligned lines
            // would sit too far left.
            line.width = pen;
        }
    }
    _size.x = std::max(_size.x, line.width);
    // Only lines after the first carry the pitch: two lines of size 20 with a spacing of 1 are 20
    // + 23 = 43 high.
    _size.y += line.size * (_lines.empty() ? 1 : LinePitch * _format.lineSpacing);
    line.bottom = _size.y;
    _lines.push_back(line);
}

void TextLayout::Place() {
    // The y axis points up: an alignment of 1 puts the text at the top of the box and 0 at the
    // bottom. In a box of no height, 0.5 centres the text on the point.
    const float top = _box.max.y - (_box.Size().y - Size().y) * (1 - _format.align.y);
    // Capitals sit in the middle of their line, which is what the eye takes for centred.
    const float baseline = (1 - _font->CapHeight()) / 2;
    for (const Line& line : _lines) {
        Vec2 pen(_box.min.x + (_box.Size().x - line.width * _shrink) * _format.align.x,
                 top - (line.bottom - line.size * baseline) * _shrink);
        for (Item& item : std::span(_items).subspan(line.begin, line.end - line.begin)) {
            item.pen = pen;
            pen.x += item.advance * _shrink;
        }
    }
}

// Each layer is drawn for the whole text before the next, so that one letter's outline cannot
// cover its neighbour. The shadow is grown by the outline too, to match the outlined shape.
void TextLayout::Draw(Painter& painter, const TextPaint& paint) const {
    // Backing shows through fading letters and muddies them, unless it fades sooner than they do.
    const Color fade = Color::White().WithAlpha(paint.color.a * paint.color.a);
    const float outline = std::min(paint.outline, Font::MaxOutline);
    if (paint.shadow != Vec2(0)) {
        DrawGlyphs(painter, paint, outline, paint.shadow, paint.shadowColor * fade);
    }
    if (outline > 0) {
        DrawGlyphs(painter, paint, outline, Vec2(0), paint.outlineColor * fade);
    }
    DrawGlyphs(painter, paint, 0, Vec2(0), std::nullopt);
    DrawSprites(painter, paint);
}

// A backing colour replaces the characters' own colours, so shadows and outlines ignore colour
// tags. The offset is a share of the size: 0.1 at size 40, shrunk by half, moves a glyph by 2.
void TextLayout::DrawGlyphs(Painter& painter, const TextPaint& paint, float grow, const Vec2& offset,
                            const std::optional<Color>& backing) const {
    for (const auto& [character, advance, pen] : Visible(paint)) {
        if (IsGlyph(character)) {
            const Color own =
                character.color ? character.color->WithAlpha(character.color->a * paint.color.a) : paint.color;
            const float size = character.size * _shrink;
            painter.DrawGlyph(*_font, character.code, pen + offset * size, size, backing.value_or(own), grow);
        }
    }
}

void TextLayout::DrawSprites(Painter& painter, const TextPaint& paint) const {
    for (const auto& [character, advance, pen] : Visible(paint)) {
        // An index with no picture draws nothing, but its advance still leaves a gap.
        if (const Sprite* sprite = character.sprite >= 0 ? textSprites->At(character.sprite) : nullptr) {
            const float size = character.size * _shrink;
            const Vec2 center = pen + Vec2(SpriteAdvance, _font->CapHeight()) * size / 2.0f;
            // The longer side becomes 1.05 of the size and the shape is kept: a 64 by 32 picture
            // at size 20 is drawn 21 by 10.5.
            const Vec2 half = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) * SpriteSide * size / 2.0f;
            painter.DrawSprite(sprite, {center - half, center + half}, Color::White().WithAlpha(paint.color.a));
        }
    }
}

// A negative count shows everything. The layout covers the whole text in any case, so text
// revealed bit by bit does not move.
std::span<const TextLayout::Item> TextLayout::Visible(const TextPaint& paint) const {
    return std::span(_items).first(paint.visibleCharacters < 0 ? CharacterCount()
                                                               : std::min(paint.visibleCharacters, CharacterCount()));
}

}  // namespace pelto
