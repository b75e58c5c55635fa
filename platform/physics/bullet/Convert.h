/*
 * Translates vectors, poses and shapes between the engine's types and Bullet's.
 */
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/physics/simulation/ConvexShape.h"

namespace pelto {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& rotation = pose.rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.position));
}

std::unique_ptr<btConvexShape> ToBullet(const ConvexShape& shape);

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    // Quat's constructor takes w first, while Bullet's quaternion takes it last, so the components
    // must not be passed in the same order.
    return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

}  // namespace pelto
