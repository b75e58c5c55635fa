#pragma once

#include <string>
#include <vector>

#include "platform/data/Resource.h"
#include "platform/math/Math.h"

namespace pelto {

struct Bitmap;

/// A picture from "Textures". An SVG is drawn afresh for the size at which it appears, so it is sharp on any screen.
/// Its root element may carry `data-slice="left top right bottom"` in its own units, `data-pivot="x y"` as shares of
/// its size from the bottom left, and `data-cover="x y x y x y ..."`: triangles in its own units from the top left,
/// which may not overlap, outside which it is clear, so that a large sprite that is mostly clear is drawn only where it
/// is not. One that carries `data-soft`, as a glow does, has no edge that enlarging could blur: it is drawn no larger
/// than its own size, and enlarged from there, which looks the same and costs far less on a large screen.
class Sprite final : public Resource {
public:
    static constexpr std::string_view Folder = "Textures";
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);
    /// Null unless the root element states a size.
    static std::shared_ptr<Sprite> FromSvg(std::string svg);
    /// A white spot that fades towards its rim.
    static const Sprite& SoftDot();

    /// The margins that keep their size when the sprite is sliced.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// In its own units.
    Vec2 Size() const { return _size; }
    const Border& Borders() const { return _borders; }
    bool HasBorders() const { return _borders.left + _borders.top + _borders.right + _borders.bottom > 0; }
    Vec2 Pivot() const { return _pivot; }
    /// Three corners a triangle, as shares of its size from the bottom left; empty when all of it may show.
    const std::vector<Vec2>& Cover() const { return _cover; }

    /// With premultiplied alpha. Empty when the file is damaged.
    Bitmap Rasterize(int width, int height) const;
    bool IsVector() const { return _vector; }
    bool IsSoft() const { return _soft; }
    /// Never shared with another sprite, even a later one.
    int Serial() const { return _serial; }

private:
    static inline int _lastSerial = 0;

    int _serial = ++_lastSerial;
    std::string _source;
    bool _vector = true;
    bool _soft = false;
    Vec2 _size;
    Border _borders;
    Vec2 _pivot{0.5f};
    std::vector<Vec2> _cover;
};

}  // namespace pelto
