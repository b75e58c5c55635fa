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
            return {outward * radius * std::cbrt(CosmeticRandom::Value()), outward};
        case ParticleShape::Cone: {
            const Vec2 spot = CosmeticRandom::InsideCircle();
            const Vec3 level{spot.x, 0, spot.y};
            const float tilt = glm::radians(angle) * Length(spot);
            return {level * radius, Normalized(level) * std::sin(tilt) + Axis::Up * std::cos(tilt)};
        }
        case ParticleShape::Circle:
        case ParticleShape::Ring:
            outward[shape == ParticleShape::Circle ? 2 : 1] = 0;
            return {Normalized(outward) * radius, Normalized(outward)};
        case ParticleShape::Box:
            return {inBox(), Axis::Up};
        case ParticleShape::BoxShell: {
            Vec3 point = inBox();
            float& onWall = point[CosmeticRandom::Range(0, 3)];
            onWall = std::copysign(0.5f, onWall);
            return {point, Axis::Up};
        }
    }
    return {};
}

}  // namespace pelto
