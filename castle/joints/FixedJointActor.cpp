/*
 * Turns the bodies that `JointActor` has put in the slots into a weld or a hinge. The joint
 * component goes on the first body's object with its anchor at the placer's position, and records
 * are then added to the bodies so that the joint can be found and broken from them. The static
 * weld maker needs no placer, so other code can join two bodies with it.
 */
#include "castle/joints/FixedJointActor.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/joints/JointConnection.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace pelto {

namespace {

// With a wall joint only `first` gets a record, though that record still names `second` if there
// is one. Otherwise two bodies get one record each, both with the same joint, which is how
// breaking one finds the other.
void Record(Joint& joint, RigidBody& first, RigidBody* second, bool wallJoint, JointActor* actor, bool notify) {
    JointConnection::CreateConnection(first, second, &joint, actor, notify, false);
    if (second && !wallJoint) {
        JointConnection::CreateConnection(*second, &first, &joint, actor, notify, false);
    }
}

}  // namespace

Joint& FixedJointActor::CreateFixedJoint(const Vec3& world_pos, RigidBody& first, RigidBody* second, bool walljoint,
                                         bool enable_collision, JointActor* actor, bool notify) {
    auto& joint = first.Object().Add<FixedJoint>();
    // No connected body means that the weld holds `first` to the world.
    joint.SetConnectedBody(walljoint ? nullptr : second);
    joint.SetAnchor(first.Object().ToLocal(world_pos));
    joint.SetEnableCollision(enable_collision);
    Record(joint, first, second, walljoint, actor, notify);
    return joint;
}

void FixedJointActor::Describe(Fields& fields) {
    JointActor::Describe(fields);
    fields("hinge", hinge);
    fields("axis", axis);
    fields("useMotor", useMotor);
    fields("motorForce", motorForce);
    fields("motorTargetVelocity", motorTargetVelocity);
}

Joint* FixedJointActor::CreateJoint() {
    return hinge ? &CreateHingeJoint() : &CreateFixedJoint();
}

Joint& FixedJointActor::CreateFixedJoint() {
    // The first slot is read without a check: `Attach` gives up before `CreateJoint` when a slot
    // in use is empty.
    return CreateFixedJoint(Position(), *slots.First(), slots.Second(), wallJoint, enableCollision, this,
                            notifyConnectionDestroyed);
}

Joint& FixedJointActor::CreateHingeJoint() {
    RigidBody& first = *slots.First();
    RigidBody* second = slots.Second();
    auto& joint = first.Object().Add<HingeJoint>();
    // Turns the world axis into the first body's own space. For a body turned 90 degrees about z,
    // the world axis (1, 0, 0) becomes (0, -1, 0).
    joint.SetAxis(glm::inverse(first.Rotation()) * axis);
    joint.SetConnectedBody(second);
    joint.SetAnchor(first.Object().ToLocal(Position()));
    joint.SetEnableCollision(enableCollision);
    if (useMotor) {
        joint.SetMotor(motorForce, motorTargetVelocity);
        // Only a block in the second slot is marked as driven; a motor on a hinge to the world
        // marks nothing.
        if (auto* driven = second ? second->Get<CastleBlock>() : nullptr) {
            driven->SetSkipDrag(true);
        }
    }
    Record(joint, first, second, wallJoint, this, notifyConnectionDestroyed);
    return joint;
}

void FixedVisualJointActor::OnLateUpdate() {
    if (_joint) {
        Object().SetPosition(_joint->WorldAnchor());
    }
}

}  // namespace pelto
