#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace pelto {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Out of the other collider, towards this one.
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// The beginning of a touch, as one of the two sides sees it.
///
/// The other side may have been deactivated by then, as when its own handler broke it, but `object` and `collider` are
/// alive when a handler is entered.
struct Contact {
    Ref<SceneObject> object;           ///< The other side: its body's object, or its collider's when it has no body.
    Ref<Collider> collider;            ///< The other side's collider at the first point.
    Ref<RigidBody> body;               ///< The other side's; null for scenery.
    Vec3 impulse;                      ///< All that this side received from the blow, friction included.
    Vec3 relativeVelocity;             ///< The other side's velocity less this side's, just before they met.
    std::vector<ContactPoint> points;  ///< At least one.
};

}  // namespace pelto
