#pragma once

#include <map>
#include <optional>

#include "platform/render/Bitmap.h"
#include "platform/render/gl/Gl.h"

namespace pelto {

class Font;
class Sprite;

/// The textures that sprites and glyphs are packed into as they are first drawn.
class Atlas {
public:
    struct Region {
        GLuint texture = 0;
        Rect uv;  ///< `min` is the picture's bottom left.

        Vec2 At(const Vec2& point) const { return uv.min + uv.Size() * point; }
    };
    struct Glyph {
        Region region;
        Rect area;
    };

    /// A picture that is sharp at so many pixels for each unit of the sprite.
    Region SpriteRegion(const Sprite& sprite, float scale);
    const Glyph& GlyphOf(const Font& font, char32_t character);
    /// A white spot, on that texture if it has one.
    Region White(GLuint preferred);

    /// Starts afresh if it has grown too large. No region may be in use.
    void Trim();

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };
    struct Page {
        GLuint texture;
        int size;
        std::vector<Shelf> shelves;

        std::optional<glm::ivec2> Allocate(int width, int height);
    };

    Region Add(const Bitmap& picture);
    Region AddAlone(const Bitmap& picture);
    GLuint MakeTexture(int width, int height);
    void AddPage();

    std::vector<Page> _pages;
    std::vector<GLuint> _textures;
    size_t _texels = 0;
    std::map<int, std::map<float, Region>> _sprites;  ///< By serial number, then by scale.
    std::map<std::string, std::map<char32_t, Glyph>> _glyphs;
};

}  // namespace pelto
