#pragma once

#include <span>
#include <string>

#include "platform/text/RichText.h"
#include "platform/text/TextStyle.h"

namespace pelto {

class Painter;

/// A rich text broken into lines and placed in a box, shrunk as far as it must be to fit.
class TextLayout {
public:
    /// Costs nothing while the arguments stay the same. A side of length 0 sets no limit, so an empty box aligns the
    /// text about a point.
    void Set(const std::string& text, const TextFormat& format, const Rect& box = {});
    void Draw(Painter& painter, const TextPaint& paint) const;

    /// Of the text itself, after any shrinking.
    Vec2 Size() const { return _size * _shrink; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// Tags do not count; sprites and spaces do.
    int CharacterCount() const { return static_cast<int>(_items.size()); }

private:
    struct Item {
        RichCharacter character;
        float advance = 0;  ///< Before shrinking.
        Vec2 pen{0};        ///< On the baseline, in the space of the box.
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;    ///< Of its largest character.
        float bottom = 0;  ///< Below the top of the text.
    };

    void Measure();
    void Fit();
    bool FitsAt(float shrink);
    void BreakLines(float width);
    void AddLine(std::size_t begin, std::size_t end);
    void Place();
    void DrawGlyphs(Painter& painter, const TextPaint& paint, float grow, const Vec2& offset,
                    const std::optional<Color>& backing) const;
    void DrawSprites(Painter& painter, const TextPaint& paint) const;
    std::span<const Item> Visible(const TextPaint& paint) const;

    std::string _text;
    TextFormat _format;
    Rect _box{};
    std::shared_ptr<Font> _font;
    std::vector<Item> _items;
    std::vector<Line> _lines;
    Vec2 _size{0};
    float _shrink = 1;
};

}  // namespace pelto
