/*
 * Lists the settings for `Fields` and picks where particles are born. A pick is a point and a
 * direction, and leaves speed, `shapeScale` and the object's pose to the caller. The mesh shape
 * needs `SetShapeMesh` first, which stores the corners and running areas that later picks search.
 */
#include "platform/render/ParticleSettings.h"

#include "platform/base/Random.h"

namespace pelto {

void ParticleSettings::DescribeSettings(Fields& fields) {
    fields("duration", duration);
    fields("looping", looping);
    fields("playOnEnable", playOnEnable);
    fields("prewarm", prewarm);
    fields("delay", delay);
    fields("realTime", realTime);
    fields("maxParticles", maxParticles);
    fields("emitting", emitting);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    fields("bursts", bursts);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("shapeScale", shapeScale);
    fields("normalOffset", normalOffset);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("color", color);
    fields("velocity", velocity);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("turbulence", turbulence);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
    fields("sprite", sprite);
    fields("mesh", mesh);
    fields("material", material);
    fields("additive", additive);
    fields("stretch", stretch);
    fields("horizontal", horizontal);
    fields("worldSpace", worldSpace);
    fields("scaling", scaling);
}

Ray ParticleSettings::PickStart() const {
    const auto inBox = [] {
        return Vec3{CosmeticRandom::Value(), CosmeticRandom::Value(), CosmeticRandom::Value()} - 0.5f;
    };
    Vec3 outward = CosmeticRandom::OnSphere();
    switch (shape) {
        case ParticleShape::Point:
            return {{}, outward};
        case ParticleShape::Hemisphere:
            outward.y = std::abs(outward.y);
            [[fallthrough]];
        case ParticleShape::Sphere:
            // The cube root spreads births evenly through the volume: the inner half of the radius
            // holds an eighth of it, and a random 0.125 gives 0.5.
            return {outward * radius * std::cbrt(CosmeticRandom::Value()), outward};
        case ParticleShape::Cone: {
            const Vec2 spot = CosmeticRandom::InsideCircle();
            const Vec3 level{spot.x, 0, spot.y};
            // Leans more the further out it starts: with an angle of 25, a particle halfway to the
            // rim leaves at 12.5 degrees.
            const float tilt = glm::radians(angle) * Length(spot);
            return {level * radius, Normalized(level) * std::sin(tilt) + Axis::Up * std::cos(tilt)};
        }
        case ParticleShape::Circle:
        case ParticleShape::Ring:
            // Flattened and then pushed out to the rim: the circle stands upright in x and y, the
            // ring lies level.
            outward[shape == ParticleShape::Circle ? 2 : 1] = 0;
            return {Normalized(outward) * radius, Normalized(outward)};
        case ParticleShape::Box:
            return {inBox(), Axis::Up};
        case ParticleShape::BoxShell: {
            Vec3 point = inBox();
            // One axis is pushed to the wall on its side; the other two stay random.
            float& onWall = point[CosmeticRandom::Range(0, 3)];
            onWall = std::copysign(0.5f, onWall);
            return {point, Axis::Up};
        }
        case ParticleShape::Mesh:
            return PickOnMesh();
    }
    return {};
}

// Copies the corners, so later changes to the mesh do not show until this is called again. Areas
// are stored as running totals: triangles of 1, 3 and 2 become 1, 4 and 6.
void ParticleSettings::SetShapeMesh(const Mesh& mesh) {
    _shapeCorners.clear();
    _shapeAreas.clear();
    const std::vector<Vec3> positions = mesh.Positions();
    float total = 0;
    for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
        const Mesh::Indices& triangles = mesh.Triangles(slot);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 a = positions[triangles[i]], b = positions[triangles[i + 1]], c = positions[triangles[i + 2]];
            total += Length(glm::cross(b - a, c - a)) / 2;
            _shapeCorners.insert(_shapeCorners.end(), {a, b, c});
            _shapeAreas.push_back(total);
        }
    }
}

Ray ParticleSettings::PickOnMesh() const {
    if (_shapeAreas.empty() || !(_shapeAreas.back() > 0)) {
        return {{}, Axis::Up};
    }
    const float spot = CosmeticRandom::Value() * _shapeAreas.back();
    // The first total above the spot wins: 2.5 among 1, 4 and 6 picks the second triangle. The cap
    // catches a spot that rounding has brought up to the last total.
    const std::size_t triangle = std::min<std::size_t>(
        std::ranges::upper_bound(_shapeAreas, spot) - _shapeAreas.begin(), _shapeAreas.size() - 1);
    const Vec3* corner = &_shapeCorners[3 * triangle];
    float u = CosmeticRandom::Value(), v = CosmeticRandom::Value();
    // Folds the far half of the parallelogram back onto the triangle: 0.75 and 0.5 become 0.25 and
    // 0.5.
    if (u + v > 1) {
        u = 1 - u;
        v = 1 - v;
    }
    const Vec3 normal = Normalized(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
    const Vec3 point = corner[0] + (corner[1] - corner[0]) * u + (corner[2] - corner[0]) * v;
    return {point + normal * normalOffset, normal};
}

}  // namespace pelto
