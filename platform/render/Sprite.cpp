/*
 * Makes sprites from picture files or SVG text and draws them into premultiplied bitmaps. Loading
 * keeps the encoded bytes and takes from them the size and, for an SVG, the layout attributes of
 * its root element. `Rasterize` decodes the kept bytes again on each call, so an SVG is drawn
 * sharp at the size asked for, while other pictures are resampled from their own pixels.
 */
#include "platform/render/Sprite.h"

#include <SDL_image.h>

#include <charconv>

#include "platform/base/Log.h"
#include "platform/render/gl/SdlSurface.h"

namespace pelto {
namespace {

constexpr std::string_view SoftDotSvg = R"svg(<svg width="64" height="64"><defs><radialGradient id="g">
<stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="#ffffff" stop-opacity="0.7"/>
<stop offset="0.7" stop-color="#ffffff" stop-opacity="0.18"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
</radialGradient></defs><circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg";

/// The text of an attribute of an element, such as `0 0 64 32` of `viewBox="0 0 64 32"`; none without it.
std::optional<std::string_view> AttributeIn(std::string_view element, std::string_view attribute) {
    const std::string key = Concat(attribute, '=');
    size_t at = element.find(key);
    // A match must follow white space, so that `width` is not found inside `stroke-width`. This
    // reads the character before the match, so the element must not begin with the attribute.
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(element[at - 1]))) {
        at = element.find(key, at + 1);
    }
    if (at == std::string_view::npos || at + key.size() >= element.size()) {
        return std::nullopt;
    }
    // Skips the name, the equals sign and the opening quote; the text then ends at the next quote
    // of either kind.
    const std::string_view text = element.substr(at + key.size() + 1);
    return text.substr(0, text.find_first_of("\"'"));
}

/// The numbers in an attribute of an element.
std::vector<float> NumbersIn(std::string_view element, std::string_view attribute) {
    std::vector<float> numbers;
    const std::string_view text = AttributeIn(element, attribute).value_or("");
    for (const char *next = text.data(), *end = next + text.size(); next < end;) {
        float number = 0;
        const auto [rest, error] = std::from_chars(next, end, number);
        if (error == std::errc()) {
            numbers.push_back(number);
        }
        // On a character that starts no number `from_chars` does not move, so this steps over it.
        // `0, 0 64 32` gives four numbers, and `64px` gives 64.
        next = std::max(rest, next + 1);
    }
    return numbers;
}

// The `viewBox` wins over `width` and `height`. Without either the size is zero, which `FromSvg`
// refuses.
Vec2 SizeOf(std::string_view root) {
    const std::vector<float> box = NumbersIn(root, "viewBox");
    if (box.size() == 4) {
        return {box[2], box[3]};
    }
    const std::vector<float> width = NumbersIn(root, "width");
    const std::vector<float> height = NumbersIn(root, "height");
    return width.empty() || height.empty() ? Vec2() : Vec2(width[0], height[0]);
}

// The stream reads from `bytes` without copying them, so they must outlive it and stay unchanged.
SDL_RWops* Open(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void Premultiply(Bitmap& picture) {
    for (Bitmap::Pixel& pixel : picture.pixels) {
        // Adding 127 rounds to the nearest level: 100 at alpha 129 is 50.6 and becomes 51, not 50.
        pixel = {(glm::ivec3(pixel) * static_cast<int>(pixel.a) + 127) / 255, pixel.a};
    }
}

/// Averages the pixels that fall into each new one.
Bitmap Reduced(const Bitmap& picture, int width, int height) {
    Bitmap reduced(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::ivec2 from{x * picture.width / width, y * picture.height / height};
            // At least one pixel is taken each way, so enlarging repeats pixels instead of
            // dividing by zero. Shrinking 5 pixels to 2 averages columns 0 to 1 and 2 to 4.
            const glm::ivec2 to =
                glm::max({(x + 1) * picture.width / width, (y + 1) * picture.height / height}, from + 1);
            glm::ivec4 sum;
            for (int row = from.y; row < to.y; ++row) {
                for (int column = from.x; column < to.x; ++column) {
                    sum += picture.At(column, row);
                }
            }
            reduced.At(x, y) = sum / ((to.x - from.x) * (to.y - from.y));
        }
    }
    return reduced;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    std::string bytes = Resources::ReadFile(file).value_or("");
    std::shared_ptr<Sprite> sprite;
    if (file.extension() == ".svg") {
        sprite = FromSvg(std::move(bytes));
    } else if (const Bitmap picture = TakeSurface(IMG_Load_RW(Open(bytes), true)); !picture.IsEmpty()) {
        sprite = std::make_shared<Sprite>();
        sprite->_source = std::move(bytes);
        sprite->_vector = false;
        sprite->_size = {picture.width, picture.height};
    }
    if (!sprite) {
        Log::Error(file.filename().string(), " is not a picture with a size");
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg) {
    // Without an `<svg` the root is empty, as `substr` would throw on a start past the end.
    std::string_view root = std::string_view(svg).substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    auto sprite = std::make_shared<Sprite>();
    sprite->_size = SizeOf(root);
    // Written as a negation so that a size that is not a number is refused too.
    if (!(sprite->_size.x > 0 && sprite->_size.y > 0)) {
        return nullptr;
    }
    if (const std::vector<float> slice = NumbersIn(root, "data-slice"); slice.size() == 4) {
        sprite->_borders = {slice[0], slice[1], slice[2], slice[3]};
    }
    sprite->_soft = AttributeIn(root, "data-soft").has_value();
    if (const std::vector<float> pivot = NumbersIn(root, "data-pivot"); pivot.size() == 2) {
        sprite->_pivot = {pivot[0], pivot[1]};
    }
    // No numbers at all pass this test as well and leave the cover empty.
    if (const std::vector<float> cover = NumbersIn(root, "data-cover"); cover.size() % 6 == 0) {
        for (size_t i = 0; i < cover.size(); i += 2) {
            // Points become fractions of the size, with y turned to count upwards: (16, 8) in a 64
            // by 32 sprite becomes (0.25, 0.75).
            sprite->_cover.emplace_back(cover[i] / sprite->_size.x, 1 - cover[i + 1] / sprite->_size.y);
        }
    } else {
        Log::Error("A sprite's data-cover holds ", cover.size(), " numbers, not six a triangle; it is drawn whole");
    }
    // Moved only now, because `root` is a view into this text.
    sprite->_source = std::move(svg);
    return sprite;
}

const Sprite& Sprite::SoftDot() {
    static const std::shared_ptr<Sprite> dot = FromSvg(std::string(SoftDotSvg));
    return *dot;
}

Bitmap Sprite::Rasterize(int width, int height) const {
    SDL_RWops* source = Open(_source);
    // An SVG keeps its proportions, so only its longer side is asked for.
    const bool wide = width >= height;
    Bitmap picture = TakeSurface(_vector ? IMG_LoadSizedSVG_RW(source, wide ? width : 0, wide ? 0 : height)
                                         : IMG_Load_RW(source, false));
    SDL_RWclose(source);
    if (picture.IsEmpty()) {
        Log::Error("The sprite ", Name(), " cannot be drawn: ", SDL_GetError());
        return picture;
    }
    // Comes before `Reduced`, so that the colour of clear pixels does not bleed into the averages.
    Premultiply(picture);
    if (!_vector) {
        return Reduced(picture, width, height);
    }
    // The rasteriser rounds its size up, which would leave a clear line along two edges.
    Bitmap exact(std::min(width, picture.width), std::min(height, picture.height));
    for (int y = 0; y < exact.height; ++y) {
        std::copy_n(&picture.At(0, y), exact.width, &exact.At(0, y));
    }
    return exact;
}

}  // namespace pelto
