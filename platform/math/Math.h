#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelto {

// x is right, y up and z away from the camera. Angles are degrees. Vectors start as zero, rotations as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to [0, 1]; `glm::mix` is the unclamped form.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
/// Halves go to the even neighbour.
int RoundToInt(float value);
/// A critically damped spring that reaches `target` in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Smooth noise from 0 to 1.
float Noise(float x, float y);

float Length(const Vec3& vector);
float Length(const Vec2& vector);
float Distance(const Vec3& a, const Vec3& b);
/// The zero vector stays zero.
Vec3 Normalized(const Vec3& vector);
bool IsFinite(const Vec3& vector);
float AngleBetween(const Vec3& a, const Vec3& b);
Vec3 CubicBezier(const Vec3& start, const Vec3& startControl, const Vec3& endControl, const Vec3& end, float t);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns +z into `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// An all-zero or non-finite quaternion reads as no rotation.
Quat Normalized(const Quat& rotation);
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(const Vec3& point) const;
    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& other) const;
    void Include(const Vec3& point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

}  // namespace pelto
