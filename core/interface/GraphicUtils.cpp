/*
 * Gathers the bounds of a subtree's parts into one box, projects a box to screen pixels, and
 * resamples bitmaps. The subtree searches share one template that reports finding nothing as no
 * value, and its callers pick their own fallback.
 */
#include "core/interface/GraphicUtils.h"

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace pelto::GraphicUtils {
namespace {

template <class T>
std::optional<Bounds> EncloseAll(const SceneObject& go) {
    std::optional<Bounds> bounds;
    for (T* part : go.FindAll<T>()) {
        // The first part found seeds the box, so that it encloses the parts and nothing else.
        if (bounds) {
            bounds->Include(part->WorldBounds());
        } else {
            bounds = part->WorldBounds();
        }
    }
    return bounds;
}

Bounds EmptyAt(const SceneObject& go) {
    return {go.Position(), go.Position()};
}

Vec4 SampleBilinear(const Bitmap& source, const Vec2& uv) {
    // Texel centres lie at half units, hence the shift. Doubling a width of 2 to 4, x = 1 gives
    // 0.25 * 2 - 0.5 = 0, exactly texel 0, and x = 2 gives 0.5, halfway between texels 0 and 1.
    const Vec2 point = uv * Vec2(source.width, source.height) - 0.5f;
    const glm::ivec2 corner(glm::floor(point));
    const Vec2 weight = glm::fract(point);
    const auto at = [&](int right, int down) {
        // At x = 0 the point is -0.5, so the left neighbour would be texel -1; clamping repeats
        // the edge instead.
        return Vec4(source.At(std::clamp(corner.x + right, 0, source.width - 1),
                              std::clamp(corner.y + down, 0, source.height - 1)));
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), weight.x), Lerp(at(0, 1), at(1, 1), weight.x), weight.y);
}

}  // namespace

Bounds GetSpriteBounds(const SceneObject& go) {
    Bounds bounds = EncloseAll<SpriteRenderer>(go).value_or(Bounds{});
    bounds.Include(Vec3(0));
    return bounds;
}

Bounds GetMeshBounds(const SceneObject& go) {
    const MeshRenderer* renderer = go.Get<MeshRenderer>();
    return renderer ? renderer->WorldBounds() : EmptyAt(go);
}

Rect BoundsToScreenRect(const Bounds& bounds) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return {};
    }
    const auto fromTop = [camera](float x, float y) {
        const Vec3 pixel = camera->WorldToScreen({x, y, 0});
        return Vec2(pixel.x, Screen::Size().y - pixel.y);
    };
    // Flipping y makes the box's highest edge the smaller y, so max.y goes into the first corner.
    return {fromTop(bounds.min.x, bounds.max.y), fromTop(bounds.max.x, bounds.min.y)};
}

Bounds GetBoundsOf(const SceneObject& go) {
    const std::optional<Bounds> solid = EncloseAll<Collider>(go);
    return solid ? *solid : EncloseAll<MeshRenderer>(go).value_or(EmptyAt(go));
}

Bitmap ScaleTexture(const Bitmap& source, int targetWidth, int targetHeight) {
    if (source.IsEmpty() || targetWidth <= 0 || targetHeight <= 0) {
        return {};
    }
    Bitmap target(targetWidth, targetHeight);
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            target.At(x, y) = glm::round(SampleBilinear(source, Vec2(x, y) / Vec2(targetWidth, targetHeight)));
        }
    }
    return target;
}

}  // namespace pelto::GraphicUtils
