#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/render/DrawList.h"
#include "platform/render/gl/Gl.h"

namespace pelto {

class Camera;

/// The sun's view of the casters, spent on no more than the camera can see of their shadows.
class ShadowMap {
public:
    /// A caster drawn into the map, and the room that its shadow may darken: its box swept along its shadow's fall,
    /// each point of it no lower than `floor`.
    struct Shade {
        std::uint64_t caster;  ///< A fingerprint of its mesh and where it stands.
        Bounds box;            ///< In the world, grown by as far as shading may tell that it is there.
        Vec3 fall;             ///< That takes the top of the box down to `floor`, or as far as the camera sees.
        float floor = 0;       ///< The height under which nothing could take the shadow.
    };

    struct Fit {
        Mat4 toMap;       ///< From the world to the map's coordinates and depth.
        float texelSize;  ///< World units.
        float reach;      ///< The distance from the camera at which shadows end.
        std::vector<Shade> shades;
    };

    ShadowMap();

    /// Nothing when no shadow falls in view. Leaves another framebuffer bound. With `keep`, the depths of the casters
    /// that stood still in the last frame are kept, and only those that move are drawn over them.
    std::optional<Fit> Render(const DrawList& list, const Camera& camera, const Quat& sunRotation, int size, bool keep);

private:
    void Resize(int size);
    void Draw(MeshBatches& casters, const Mat4& viewProjection, GLuint framebuffer, bool clear);

    GLuint _program = 0;
    GLuint _texture = 0;
    GLuint _framebuffer = 0;
    int _size = 0;
    GLuint _stillTexture = 0;  ///< The depths of the casters that stood still.
    GLuint _stillFramebuffer = 0;
    std::uint64_t _stillDrawn = 0;                                  ///< What it holds.
    std::unordered_set<std::uint64_t> _lastCasters;                 ///< Of the last frame, as `Shade::caster`.
    std::unordered_map<std::uint64_t, std::vector<Bounds>> _cells;  ///< Of the wide meshes that take shadows.
};

}  // namespace pelto
