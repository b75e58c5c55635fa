#pragma once

#include "castle/joints/JointActor.h"

namespace pelto {

/// Places a weld, or a hinge that may have a motor.
class FixedJointActor : public JointActor {
public:
    bool hinge = false;
    Vec3 axis{0, 0, 1};  ///< In the world, at the moment of joining.
    bool useMotor = false;
    float motorForce = 1000;
    float motorTargetVelocity = 90;  ///< Degrees a second.

    /// With `walljoint`, `first` is held to the world and `second` gets no record.
    static Joint& CreateFixedJoint(const Vec3& world_pos, RigidBody& first, RigidBody* second, bool walljoint,
                                   bool enable_collision, JointActor* actor, bool notify);

    void Describe(Fields& fields) override;
    Joint* CreateJoint() override;

private:
    Joint& CreateFixedJoint();
    Joint& CreateHingeJoint();
};

/// A joint that can be seen, such as an axle's cap: its object stays on the anchor.
class FixedVisualJointActor final : public FixedJointActor {
public:
    void OnLateUpdate() override;
};

}  // namespace pelto
