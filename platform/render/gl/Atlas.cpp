/*
 * Turns sprites and glyphs into texture regions on first use and remembers them. Small pictures
 * are packed in rows, called shelves, on shared square pages, and large ones get a texture each.
 * Sprites are kept at several scales, glyphs once per font name and character. Nothing is freed
 * singly: `Trim` drops every texture and cached region together, so regions and glyph references
 * last only until then.
 */
#include "platform/render/gl/Atlas.h"

#include "platform/render/Font.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"

namespace pelto {
namespace {

constexpr int SmallPage = 2048;
constexpr int TallestScreenForSmallPage = 1200;
constexpr int WhiteSize = 4;
constexpr float SmallestPicture = 16;
constexpr float LargestPicture = 4096;
// At four bytes a texel this is 320 MB. Only `Trim` checks it, so the total may pass it between
// calls.
constexpr size_t MostTexels = 80'000'000;
/// How far a picture may be enlarged, and reduced, before it is worth drawing another.
constexpr float MostEnlargement = 1.08f;
constexpr float MostReduction = 2;

/// With its edge repeated once all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& picture) {
    Bitmap padded(picture.width + 2, picture.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
        }
    }
    return padded;
}

void Put(GLuint texture, const glm::ivec2& corner, const Bitmap& picture) {
    Gl::BindTexture(Gl::AtlasUnit, GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

}  // namespace

std::optional<glm::ivec2> Atlas::Page::Allocate(int width, int height) {
    for (Shelf& shelf : shelves) {
        // A picture must fill at least two thirds of a shelf's height, so that low ones do not
        // waste tall shelves. The caller sees to it that the width fits a page, as a new shelf
        // does not check it.
        if (height <= shelf.height && height * 3 >= shelf.height * 2 && shelf.used + width <= size) {
            return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.top);
        }
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    // The spare eighth lets slightly taller pictures share the shelf: one 40 high opens a shelf of
    // 45, which then takes heights from 30 to 45.
    const int roomy = height + height / 8;
    if (top + roomy > size) {
        return std::nullopt;
    }
    shelves.push_back({top, roomy, width});
    return glm::ivec2(0, top);
}

Atlas::Region Atlas::SpriteRegion(const Sprite& sprite, float scale) {
    const float longest = std::max(sprite.Size().x, sprite.Size().y);
    const bool sharpAtAnySize = sprite.IsVector() && !sprite.IsSoft();
    // Bitmaps and soft sprites gain nothing from being drawn above their own size, so their scale
    // stops at 1.
    const float largest = std::min(LargestPicture / longest, sharpAtAnySize ? LargestPicture : 1);
    // The upper limit is applied last and wins: a bitmap 8 units long stays at scale 1, though the
    // smallest picture would ask for 2.
    const float wanted = std::min(std::max(SmallestPicture / longest, scale), largest);
    std::map<float, Region>& versions = _sprites[sprite.Serial()];
    // Finds the smallest version that need not be enlarged too far; if even that is more than
    // twice the wanted scale, a smaller one is drawn.
    const auto sharpEnough = versions.lower_bound(wanted / MostEnlargement);
    if (sharpEnough != versions.end() && sharpEnough->first <= wanted * MostReduction) {
        return sharpEnough->second;
    }
    // Scales go in steps of the square root of 2, so a slow zoom draws few versions. A wanted 1.1
    // gives 1.41, which then serves from about 0.71 to 1.53. The 0.01 keeps rounding from choosing
    // a scale that the lookup above would just reject.
    const float halfOctaves = std::ceil(2 * std::log2(wanted / MostEnlargement) + 0.01f);
    const float chosen = std::min(std::exp2(halfOctaves / 2), largest);
    // A very thin sprite still gets one pixel across.
    const glm::ivec2 pixels = glm::max(glm::round(sprite.Size() * chosen), 1.0f);
    return versions[chosen] = Add(sprite.Rasterize(pixels.x, pixels.y));
}

const Atlas::Glyph& Atlas::GlyphOf(const Font& font, char32_t character) {
    const auto [entry, isNew] = _glyphs[font.Name()].try_emplace(character);
    if (isNew) {
        const Font::GlyphField field = font.MakeField(character);
        entry->second = {Add(field.distances), field.area};
    }
    return entry->second;
}

Atlas::Region Atlas::White(GLuint preferred) {
    if (_pages.empty()) {
        AddPage();
    }
    // Each page holds its own white square, so plain shapes can share a texture with the sprites
    // beside them. A texture that is no page, such as a large picture's own, falls back to the
    // first page.
    const auto found = std::ranges::find(_pages, preferred, &Page::texture);
    const Page& page = found == _pages.end() ? _pages.front() : *found;
    // Both corners are one point, two texels in from the square's edges, so filtering reads only
    // white.
    const Vec2 middle(WhiteSize / 2.0f / static_cast<float>(page.size));
    return {page.texture, {middle, middle}};
}

void Atlas::Trim() {
    if (_texels > MostTexels) {
        glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
        *this = {};
    }
}

Atlas::Region Atlas::Add(const Bitmap& picture) {
    if (picture.IsEmpty()) {
        // A damaged picture still gets a region, which is cached like any other, so it is not
        // rasterized again at each draw.
        return Add(Bitmap(1, 1));
    }
    if (std::max(picture.width, picture.height) > SmallPage / 2) {
        return AddAlone(picture);
    }
    const Bitmap padded = Padded(picture);
    // The loop ends, because a fresh page has room for the largest picture let through: 1024
    // texels plus padding, with the shelf's spare eighth.
    for (size_t index = 0;; ++index) {
        if (index == _pages.size()) {
            AddPage();
        }
        Page& page = _pages[index];
        if (const auto corner = page.Allocate(padded.width, padded.height)) {
            Put(page.texture, *corner, padded);
            const Vec2 topLeft = *corner + 1;
            const auto size = static_cast<float>(page.size);
            // Rows run downwards in the texture, so `min` has the larger v. A 10x20 picture padded
            // at corner (0, 4) spans (1, 25) to (11, 5) in texels.
            return {page.texture,
                    {(topLeft + Vec2(0, picture.height)) / size, (topLeft + Vec2(picture.width, 0)) / size}};
        }
    }
}

Atlas::Region Atlas::AddAlone(const Bitmap& picture) {
    const GLuint texture = MakeTexture(picture.width, picture.height);
    Put(texture, {}, picture);
    return {texture, {{0, 1}, {1, 0}}};
}

GLuint Atlas::MakeTexture(int width, int height) {
    _textures.push_back(Gl::MakeTexture(Gl::AtlasUnit, GL_TEXTURE_2D, GL_CLAMP_TO_EDGE));
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    _texels += static_cast<size_t>(width) * height;
    return _textures.back();
}

void Atlas::AddPage() {
    const int size = Screen::Height() > TallestScreenForSmallPage ? 2 * SmallPage : SmallPage;
    Page& page = _pages.emplace_back(Page{MakeTexture(size, size), size});
    // This must be the page's first allocation: `White` expects the square at the top left corner.
    Put(page.texture, *page.Allocate(WhiteSize, WhiteSize), Bitmap(WhiteSize, WhiteSize, Bitmap::Pixel(255)));
}

}  // namespace pelto
