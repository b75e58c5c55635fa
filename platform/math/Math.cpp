/*
 * Supplies easing, smooth noise, and vector, rotation and box helpers on top of GLM. Rotations
 * take and give angles in degrees. `Normalized` turns a vector too short to have a direction into
 * zero, which `LookRotation` then tests for. `ToEuler` undoes the order of turns that `FromEuler`
 * applies, so the two must change together.
 */
#include "platform/math/Math.h"

#include <cstdint>

namespace pelto {
namespace {

constexpr float Tiny = 1e-6f;

// Scrambles a grid point into a value from 0 to 1, the same on each call. The arithmetic is
// unsigned because it overflows: that wraps here but is undefined for signed numbers.
float LatticeValue(int x, int y) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>((bits ^ (bits >> 16)) & 0xffff) / 0xffff;
}

Vec3 AnyPerpendicular(const Vec3& direction) {
    // For a unit `direction` near the right axis, the cross product with that axis would shrink
    // towards zero, so the up axis takes over.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Up));
}

float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, but a rounding error such as -0.00005 becomes 0 rather than almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    // Takes the target itself once it is in reach: from 2 to 10 by 3 gives 5, 8, 10.
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

int RoundToInt(float value) {
    // The clamp keeps the result within `int`. Halves go to the even number in the default
    // rounding mode, so 2.5 gives 2.
    return static_cast<int>(std::lrint(std::clamp(value, -2e9f, 2e9f)));
}

// Solves a critically damped spring exactly for the time step, so a long step stays stable. The
// caller keeps `velocity` between calls. From 10 towards 0, starting at rest with a smooth time of
// 0.5 and a step of 0.25, the stiffness is 4 and the result 20 / e, about 7.36.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

float Noise(float x, float y) {
    const Vec2 cell = glm::floor(Vec2(x, y));
    // The blend is flat at both ends, so neighboring cells join without a crease. Flooring rather
    // than truncating puts -0.5 in cell -1.
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, Vec2(x, y) - cell);
    const int left = static_cast<int>(cell.x);
    const int bottom = static_cast<int>(cell.y);
    return Lerp(Lerp(LatticeValue(left, bottom), LatticeValue(left + 1, bottom), blend.x),
                Lerp(LatticeValue(left, bottom + 1), LatticeValue(left + 1, bottom + 1), blend.x), blend.y);
}

float Length(const Vec3& vector) {
    return glm::length(vector);
}

float Length(const Vec2& vector) {
    return glm::length(vector);
}

float Distance(const Vec3& a, const Vec3& b) {
    return Length(a - b);
}

Vec3 Normalized(const Vec3& vector) {
    const float length = Length(vector);
    return length > Tiny ? vector / length : Vec3();
}

bool IsFinite(const Vec3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // This needs no unit vectors and stays precise for small angles, where an arc cosine loses
    // digits.
    return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 CubicBezier(const Vec3& start, const Vec3& startControl, const Vec3& endControl, const Vec3& end, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl + t * t * t * end;
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost turn is applied first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
    // Rounding can push the sine just past 1, for which `asin` gives NaN.
    const float pitchSine = std::clamp(-m[2].y, -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll turn about the same line: all of it is given to the yaw.
    const bool vertical = std::abs(pitchSine) > 1 - Tiny;
    return {PositiveDegrees(std::asin(pitchSine)),
            PositiveDegrees(vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z)),
            PositiveDegrees(vertical ? 0 : std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return Normalized(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) {
        return {};
    }
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` need not be at a right angle to `forward`, as the second cross product makes one that
    // is. When the two are parallel, `x` is zero and the shortest turn serves instead.
    return x == Vec3() ? FromToRotation(Axis::Forward, z) : glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Adding 1 to the cosine gives, once normalized, the quaternion of the turn without any
    // trigonometry. For opposite directions both parts come close to zero and name no axis, so a
    // perpendicular one is picked.
    return cosine < Tiny - 1 ? AngleAxis(180, AnyPerpendicular(a)) : Normalized(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Normalized(const Quat& rotation) {
    const float length = glm::length(rotation);
    return length > Tiny && std::isfinite(length) ? rotation / length : Quat();
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // A point is scaled first, then rotated, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 Bounds::ClosestPoint(const Vec3& point) const {
    return glm::clamp(point, min, max);
}

bool Bounds::Contains(const Vec3& point) const {
    return ClosestPoint(point) == point;
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(const Vec3& point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute values keep the axes' shares from cancelling out, so the new box encloses the
    // turned one. A unit cube turned by 45 degrees about the up axis becomes 1.41 wide.
    return Around(Vec3(matrix * Vec4(Center(), 1)),
                  Vec3(glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z));
}

}  // namespace pelto
