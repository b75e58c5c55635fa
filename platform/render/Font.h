#pragma once

#include <map>

#include "platform/data/Resource.h"
#include "platform/math/Math.h"
#include "platform/render/Bitmap.h"

namespace pelto {

/// A typeface from "Fonts". All its measures are for a text size of 1, and need no graphics.
class Font final : public Resource {
public:
    static constexpr std::string_view Folder = "Fonts";
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Font> Default();

    /// The farthest that a glyph can be grown for an outline.
    static constexpr float MaxOutline = 0.2f;

    /// A glyph as distances to its edge: a half on the edge, falling to 0 at `Reach` outside it.
    struct GlyphField {
        static constexpr float Reach = 0.25f;

        Bitmap distances;
        Rect area;  ///< Relative to the pen, which is on the baseline.
    };

    Font();
    ~Font() override;

    /// Both are positive.
    float Ascent() const;
    float Descent() const;
    float LineHeight() const { return Ascent() + Descent(); }
    /// The height of a capital letter, for centring by eye.
    float CapHeight() const;
    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    GlyphField MakeField(char32_t character) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    mutable std::map<char32_t, float> _advances;
};

}  // namespace pelto
