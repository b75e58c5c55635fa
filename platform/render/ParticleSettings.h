#pragma once

#include "platform/render/Between.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace pelto {

/// `Mesh` is the surface of the mesh given to `SetShapeMesh`, in its own units.
enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Circle, Ring, Box, BoxShell, Mesh };
constexpr std::string_view EnumNames(ParticleShape) {
    return "Point Sphere Hemisphere Cone Circle Ring Box BoxShell Mesh";
}

/// What the object's scale sizes: the whole effect, or only the shape in which particles are born.
enum class ParticleScaling { Hierarchy, Shape };
constexpr std::string_view EnumNames(ParticleScaling) {
    return "Hierarchy Shape";
}

struct ParticleBurst {
    float time = 0;  ///< Seconds into each cycle.
    Between<float> count{10};

    void Describe(Fields& fields) {
        fields("time", time);
        fields("count", count);
    }
};

/// Everything that can be set on a `ParticleSystem`, at any time.
struct ParticleSettings {
    float duration = 1;  ///< Seconds of one cycle.
    bool looping = true;
    bool playOnEnable = true;
    bool prewarm = false;  ///< Starts as if it had been running for a while.
    float delay = 0;
    bool realTime = false;  ///< Ignores slow motion and pauses.
    int maxParticles = 200;

    bool emitting = true;
    float rate = 0;              ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles for each world unit that the object moves.
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.1f;
    float angle = 25;  ///< Half a cone's opening.
    Vec3 shapeScale{1};
    float normalOffset = 0;  ///< World units off a mesh's surface, before `shapeScale`, at which particles are born.

    Between<float> lifetime{1};
    Between<float> speed{1};
    Between<float> size{1};
    Between<float> rotation;
    Between<float> spin;  ///< Degrees a second.
    Between<Color> color;
    Vec3 velocity;  ///< Added at birth, along the world's axes in world space.

    float gravity = 0;     ///< 1 falls like a stone.
    float drag = 0;        ///< The rate at which speed is lost, a second.
    float turbulence = 0;  ///< World units a second of wandering.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    float additive = 0;
    float stretch = 0;  ///< Lengthens the sprite's y along its path by so many seconds of travel.
    bool horizontal = false;
    bool worldSpace = true;
    ParticleScaling scaling = ParticleScaling::Hierarchy;

    void DescribeSettings(Fields& fields);
    /// A random place in the shape, before `shapeScale`, and the way that a particle leaves it.
    Ray PickStart() const;
    /// Particles of the `Mesh` shape are born all over its surface, each patch as often as its area asks.
    void SetShapeMesh(const Mesh& mesh);

private:
    Ray PickOnMesh() const;

    std::vector<Vec3> _shapeCorners;  ///< Three a triangle.
    std::vector<float> _shapeAreas;   ///< Running totals, one a triangle.
};

}  // namespace pelto
