#pragma once

#include "platform/render/gl/ShadowMap.h"

namespace pelto {

class LampChoice;

/// The sun as one camera gets it.
struct Sunlight {
    Quat rotation;
    Vec3 color;
    bool shadows = true;

    static Sunlight Current();
};

/// Draws lit meshes: holds their shaders, the patterns and the light of the camera at hand.
class MeshShading {
public:
    MeshShading();

    void Begin(const View& view, const Sunlight& sun, const std::optional<ShadowMap::Fit>& shadow, LampChoice& lamps);
    void Draw(const MeshBatch& batch) const;
    void DrawTogether(std::span<const MeshBatch> batches) const;
    /// Of all that `Begin` set, which the same batches are drawn with.
    std::uint64_t Setting() const { return _setting; }

private:
    static constexpr std::array ShadowTaps{0, 1, 4};

    void BakePatterns();

    /// By the index of their shadow taps, then without and with lamps.
    std::array<std::array<GLuint, 2>, ShadowTaps.size()> _programs{};
    GLuint _patterns = 0;
    GLuint _uniforms = 0;
    size_t _shadowKind = 0;
    std::vector<Bounds> _lampReaches;
    std::uint64_t _setting = 0;
};

}  // namespace pelto
