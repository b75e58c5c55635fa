/*
 * Loads the capsule's fields and works out its volume and its scaled shape, both of which accept a
 * negative radius or a height below the two caps.
 */
#include "platform/physics/CapsuleCollider.h"

namespace pelto {

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields("height", _height);
    fields("direction", _direction);
}

float CapsuleCollider::LocalVolume() const {
    const float radius = std::abs(_radius);
    // A cylinder plus two half spheres: radius 0.5 and height 2 leave a rod of 1, so 0.785 * (1 +
    // 0.667) is about 1.31.
    return Pi * radius * radius * (std::max(_height - 2 * radius, 0.0f) + radius * 4 / 3);
}

ConvexShape CapsuleCollider::ShapeAt(const Vec3& scale) const {
    const int axis = Direction();
    const float across = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    return ConvexShape::Capsule(_radius * across, _height * scale[axis], axis);
}

}  // namespace pelto
