/*
 * Opens fonts with SDL_ttf, measures them in ems and turns their glyphs into distance fields. A
 * glyph is rendered large, `InkMap` cuts it down to its ink plus a margin and measures each
 * column, and `MakeField` then samples the distance to the edge at a coarser grid. Metrics and
 * fields are taken at the same pixel size, which is why `Ems` can convert both.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include "platform/base/Log.h"
#include "platform/render/gl/SdlSurface.h"

namespace pelto {
namespace {

/// Glyphs are drawn this large, and their distances kept for every `Coarseness`th pixel.
constexpr int EmPixels = 192;
// An odd number, so that each block has a pixel at its very centre to sample.
constexpr int Coarseness = 3;
constexpr int ReachPixels = static_cast<int>(EmPixels * Font::GlyphField::Reach);

float Ems(int pixels) {
    return static_cast<float>(pixels) / EmPixels;
}

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;

    Metrics(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance);
    }
};

/// A glyph's ink, with a margin of `ReachPixels`, and how far each pixel is from the other kind within its column.
class InkMap {
public:
    explicit InkMap(const Bitmap& glyph) {
        // The corners start inside out, so the first ink pixel sets both, and `high` stays
        // negative for a glyph without ink, such as a space.
        glm::ivec2 low{glyph.width, glyph.height};
        glm::ivec2 high{-1};
        for (int i = 0; i < glyph.width * glyph.height; ++i) {
            if (IsInk(glyph.pixels[i])) {
                low = glm::min(low, {i % glyph.width, i / glyph.width});
                high = glm::max(high, {i % glyph.width, i / glyph.width});
            }
        }
        if (high.x < 0) {
            return;
        }
        // Rounds up to whole blocks, so that `MakeField` divides without a remainder: 100 pixels
        // with the margin become (99 + 3) / 3 * 3 = 102. The extra ones lie at the right and the
        // bottom.
        size = (high - low + 2 * ReachPixels + Coarseness) / Coarseness * Coarseness;
        _cells.resize(static_cast<size_t>(size.x) * size.y);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                At(x - low.x + ReachPixels, y - low.y + ReachPixels).ink = IsInk(glyph.At(x, y));
            }
        }
        MeasureColumns();
    }

    glm::ivec2 size;

    /// In pixels; positive inside.
    float DistanceToEdge(int x, int y) {
        const bool ink = At(x, y).ink;
        int nearest = ReachPixels * ReachPixels;
        // Searches outwards column by column and stops once the sideways distance alone is no
        // better than the best so far. At the border the outermost column is merely met again from
        // farther off, which cannot lower the result.
        for (int across = 0; across * across < nearest; ++across) {
            for (const int column : {std::max(x - across, 0), std::min(x + across, size.x - 1)}) {
                // If that column has the other kind in this very row, there is nothing to go up or
                // down.
                const int along = At(column, y).ink == ink ? At(column, y).toOther : 0;
                nearest = std::min(nearest, across * across + along * along);
            }
        }
        // The edge runs between pixels, half a pixel from their centres, so two neighbours of
        // different kinds get 0.5 and -0.5.
        return (std::sqrt(static_cast<float>(nearest)) - 0.5f) * (ink ? 1.0f : -1.0f);
    }

private:
    struct Cell {
        bool ink = false;
        // Starts at the longest distance that counts, and stays there in a column of one kind.
        int toOther = ReachPixels;
    };

    static bool IsInk(const Bitmap::Pixel& pixel) { return pixel.a >= 128; }
    Cell& At(int x, int y) { return _cells[static_cast<size_t>(y) * size.x + x]; }

    void MeasureColumns() {
        // The pass down finds the nearest change above each cell, and the pass up compares it with
        // the one below. Two blank cells over two of ink end as 2, 1, 1, 2.
        const auto follow = [](Cell& cell, const Cell& previous) {
            cell.toOther = std::min(cell.toOther, cell.ink == previous.ink ? previous.toOther + 1 : 1);
        };
        for (int x = 0; x < size.x; ++x) {
            for (int y = 1; y < size.y; ++y) {
                follow(At(x, y), At(x, y - 1));
            }
            for (int y = size.y - 2; y >= 0; --y) {
                follow(At(x, y), At(x, y + 1));
            }
        }
    }

    std::vector<Cell> _cells;
};

}  // namespace

struct Font::Face {
    TTF_Font* font;

    ~Face() { TTF_CloseFont(font); }
};

// Defined after `Face`, so that the type is complete where fonts are made and destroyed.
Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    // The first font starts SDL_ttf. Failing to start it and failing to open the file both end in
    // a null face and the error below.
    TTF_Font* face = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), EmPixels) : nullptr;
    if (!face) {
        Log::Error("Cannot open the font ", file.filename().string(), ": ", SDL_GetError());
        return nullptr;
    }
    // Hinting would bend the outlines to fit the pixels of this one size, but the fields and
    // metrics serve all sizes.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    auto font = std::make_shared<Font>();
    font->_face.reset(new Face{face});
    return font;
}

std::shared_ptr<Font> Font::Default() {
    return Resources::Named<Font>("LilitaOne");
}

float Font::Ascent() const {
    return Ems(TTF_FontAscent(_face->font));
}
float Font::Descent() const {
    // SDL_ttf gives a negative number for what lies below the baseline; this makes it positive.
    return -Ems(TTF_FontDescent(_face->font));
}
float Font::CapHeight() const {
    // An H is flat on top, so its ink ends exactly at the height of the capitals.
    return Ems(Metrics(_face->font, 'H').top);
}
bool Font::HasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(_face->font, character);
}

float Font::Advance(char32_t character) const {
    // Each character is measured the first time it is asked for and remembered from then on.
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        entry->second = Ems(Metrics(_face->font, character).advance);
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return Ems(TTF_GetFontKerningSizeGlyphs32(_face->font, left, right));
}

Font::GlyphField Font::MakeField(char32_t character) const {
    InkMap ink(TakeSurface(TTF_RenderGlyph32_Blended(_face->font, character, {255, 255, 255, 255})));
    Bitmap distances(ink.size.x / Coarseness, ink.size.y / Coarseness);
    for (int y = 0; y < distances.height; ++y) {
        for (int x = 0; x < distances.width; ++x) {
            const float distance = ink.DistanceToEdge(x * Coarseness + Coarseness / 2, y * Coarseness + Coarseness / 2);
            // The edge lies at 128, with the inside above it: half the reach inwards gives 191.
            // Distances stay at least half a pixel short of the reach, so the value fits in a
            // byte.
            distances.At(x, y).a = static_cast<std::uint8_t>(128 + 127.5f * distance / ReachPixels);
        }
    }
    const Metrics metrics(_face->font, character);
    // Glyph metrics count upwards from the baseline while the bitmap's rows run down, so the
    // margin is added to the top here and the height is subtracted below to find the bottom.
    const Vec2 topLeft{Ems(metrics.left - ReachPixels), Ems(metrics.top + ReachPixels)};
    return {std::move(distances), {topLeft - Vec2(0, Ems(ink.size.y)), topLeft + Vec2(Ems(ink.size.x), 0)}};
}

}  // namespace pelto
