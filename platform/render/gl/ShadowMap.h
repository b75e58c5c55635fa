#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/Gl.h"

namespace pelto {

class Camera;

/// The sun's view of the casters, spent on no more than the camera can see of their shadows.
class ShadowMap {
public:
    struct Fit {
        Mat4 toMap;             ///< From the world to the map's coordinates and depth.
        float texelSize;        ///< World units.
        float reach;            ///< The distance from the camera at which shadows end.
        std::uint64_t casters;  ///< A fingerprint of the casters drawn into it.
    };

    ShadowMap();

    /// Nothing when no shadow falls in view. Leaves another framebuffer bound.
    std::optional<Fit> Render(const DrawList& list, const Camera& camera, const Quat& sunRotation, int size);

private:
    void Resize(int size);
    void Draw(MeshBatches& casters, const Mat4& viewProjection);

    GLuint _program = 0;
    GLuint _texture = 0;
    GLuint _framebuffer = 0;
    int _size = 0;
};

}  // namespace pelto
