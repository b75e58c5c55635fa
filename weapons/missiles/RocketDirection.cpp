/*
 * Eases the model towards the direction of the body's velocity on each update, and sets it facing
 * right again on restart and shutdown.
 */
#include "weapons/missiles/RocketDirection.h"

#include "platform/physics/RigidBody.h"

namespace pelto {

namespace {

constexpr float FacingRight = 90;  ///< Degrees of yaw.

}  // namespace

void RocketDirection::Describe(Fields& fields) {
    fields("target", target);
    fields("rotation_speed", rotation_speed);
    fields("x_constraint", x_constraint);
}

void RocketDirection::Restart() {
    if (target) {
        target->SetLocalRotation(FromEuler({0, FacingRight, 0}));
    }
}

void RocketDirection::Shutdown() {
    Restart();
    if (auto* body = Get<RigidBody>()) {
        body->SetVelocity({});
    }
}

void RocketDirection::OnUpdate() {
    const RigidBody* body = Get<RigidBody>();
    // A body at rest has no direction to look in, so the model keeps its last pose.
    if (!target || !body || body->Velocity() == Vec3(0)) {
        return;
    }
    // At speed 1 a frame of 0.02 s covers 2% of the remaining turn; the clamp stops a long frame
    // from overshooting.
    const Quat turned =
        glm::slerp(target->Rotation(), LookRotation(body->Velocity()), Clamp01(Clock::Delta() * rotation_speed));
    // Only the pitch survives the constraint; yaw is fixed and roll is zero.
    target->SetRotation(x_constraint ? FromEuler({ToEuler(turned).x, FacingRight, 0}) : turned);
}

}  // namespace pelto
