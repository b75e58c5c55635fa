#pragma once

#include "platform/math/Math.h"

namespace pelto::maker {

/// A box along the castle's axes. Its front is the face towards the camera.
struct Box {
    Vec3 min{0};
    Vec3 max{0};

    static Box Around(Vec3 centre, Vec3 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    /// The box whose bottom face is centred on `foot`.
    static Box Standing(Vec3 foot, Vec3 size) { return Around(foot + Vec3(0, size.y / 2, 0), size); }

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Foot() const { return {Centre().x, min.y, Centre().z}; }
    Vec3 Crown() const { return {Centre().x, max.y, Centre().z}; }
    Vec3 Nearest(Vec3 point) const { return glm::clamp(point, min, max); }

    /// The part that two boxes share. Along an axis on which they are apart, its size is minus the gap.
    Box Shared(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Joined(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Box Inset(float x, float z) const { return {min + Vec3(x, 0, z), max - Vec3(x, 0, z)}; }

    Box WithX(float from, float to) const { return {{from, min.y, min.z}, {to, max.y, max.z}}; }
    Box WithY(float from, float to) const { return {{min.x, from, min.z}, {max.x, to, max.z}}; }
    Box WithZ(float from, float to) const { return {{min.x, min.y, from}, {max.x, max.y, to}}; }

    Box Left(float width) const { return WithX(min.x, min.x + width); }
    Box Right(float width) const { return WithX(max.x - width, max.x); }
    Box Bottom(float height) const { return WithY(min.y, min.y + height); }
    Box Top(float height) const { return WithY(max.y - height, max.y); }
    Box Front(float depth) const { return WithZ(min.z, min.z + depth); }
    Box Back(float depth) const { return WithZ(max.z - depth, max.z); }

    /// One of `count` equal slices, counted from the left or from the bottom.
    Box Column(int index, int count) const {
        const float width = Size().x / static_cast<float>(count);
        return WithX(min.x + width * static_cast<float>(index), min.x + width * static_cast<float>(index + 1));
    }
    Box Course(int index, int count) const {
        const float height = Size().y / static_cast<float>(count);
        return WithY(min.y + height * static_cast<float>(index), min.y + height * static_cast<float>(index + 1));
    }
};

/// How many pieces of about `each` make up `length`; at least one.
inline int HowMany(float length, float each) {
    return std::max(1, static_cast<int>(std::lround(length / each)));
}

}  // namespace pelto::maker
