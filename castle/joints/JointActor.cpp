/*
 * Finds the bodies that a joint is to hold and leaves the making of the joint to a subclass.
 * `Init` works once: it settles the mask and the number of slots, and `Attach` then fills the
 * slots, puts them in order, frees the bodies and calls `CreateJoint`. The slots are the state
 * that these steps share, so their order matters. If a slot in use stays empty, the placer's
 * object is destroyed and no joint is made.
 */
#include "castle/joints/JointActor.h"

#include "core/Consts.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace pelto {

void JointActor::JointSlots::NullAll() {
    std::fill_n(slots.begin(), Length, nullptr);
}

// Null, a body already listed and a body for which no slot is free are all dropped without a word,
// so a caller that cares about a surplus body must look at `EmptyCount` first.
void JointActor::JointSlots::AddUniqueBody(RigidBody* body) {
    if (!body || Contains(body)) {
        return;
    }
    for (int i = 0; i < Length; ++i) {
        if (!slots[i]) {
            slots[i] = body;
            return;
        }
    }
}

// Asked about null, this says yes while a slot in use is empty, which is why callers test for null
// first.
bool JointActor::JointSlots::Contains(const RigidBody* body) const {
    return First() == body || (Length > 1 && Second() == body);
}

int JointActor::JointSlots::EmptyCount() const {
    return (First() ? 0 : 1) + (Length > 1 && !Second() ? 1 : 0);
}

void JointActor::Describe(Fields& fields) {
    fields("fromRigidbody", fromRigidbody);
    fields("toRigidbody", toRigidbody);
    fields("id", id);
    fields("enableCollision", enableCollision);
    fields("mask", mask);
    fields("radiusMultiplier", radiusMultiplier);
    fields("removeConstraints", removeConstraints);
    fields("wallJoint", wallJoint);
    fields("notifyConnectionDestroyed", notifyConnectionDestroyed);
    fields("dontSerialize", dontSerialize);
    fields("kinematic", kinematic);
    fields("weak_joint", weak_joint);
}

void JointActor::Init() {
    if (std::exchange(_initialized, true)) {
        return;
    }
    ReInit();
    Attach();
}

void JointActor::ReInit() {
    if (mask == LayerMask()) {
        mask = LayerMask::Of({Consts::CastleLayerID, Consts::GroundLayerID});
    }
    // Must be set before `Attach`, since the slot methods go by it: a wall joint is complete with
    // one body, any other joint needs two.
    slots.Length = wallJoint ? 1 : 2;
}

void JointActor::Attach() {
    LookUpTargets();
    if (slots.EmptyCount() > 0) {
        Object().Destroy();
        return;
    }
    // A wall joint keeps the second body that the level file gave it, and a body cannot be joined to itself.
    if (slots.Second() == slots.First()) {
        slots.slots[1] = nullptr;
    }
    MakeGroundBody2();
    SetUpConstraints();
    _joint = CreateJoint();
}

void JointActor::LookUpTargets() {
    slots.NullAll();
    slots.AddUniqueBody(fromRigidbody);
    slots.AddUniqueBody(toRigidbody);
    // Bodies named by the level file come first; the search around the joint only fills what they
    // leave open.
    if (slots.EmptyCount() > 0) {
        FindOverlappingBodies();
    }
}

// The joint component is added to the first body's object, so ground in the first slot changes
// places with the other body. A wall joint has one slot in use and is left alone.
void JointActor::MakeGroundBody2() {
    if (slots.Length == 2 && slots.First()->Object().Layer() == Consts::GroundLayerID) {
        slots.Swap();
    }
}

void JointActor::SetUpConstraints() {
    for (RigidBody* body : slots.slots) {
        if (body && removeConstraints) {
            body->SetConstraints(RigidBodyConstraints::None);
        }
    }
}

float JointActor::GetRadius() const {
    // The x scale is taken as a diameter: a scale of 0.8 with a multiplier of 1 gives a radius of
    // 0.4.
    return radiusMultiplier * Object().WorldScale().x / 2;
}

void JointActor::FindOverlappingBodies() {
    for (Collider* collider : Physics::OverlapSphere(Position(), GetRadius(), mask)) {
        RigidBody* body = collider->IsTrigger() ? nullptr : BodyToJoin(*collider);
        if (!body || slots.Contains(body)) {
            continue;
        }
        // One more body than there are slots makes the choice ambiguous. Emptying the slots, even
        // of bodies from the level file, makes `Attach` give up instead of joining whichever two
        // came first. Several colliders of one body do no harm, as that body is skipped above.
        if (slots.EmptyCount() == 0) {
            slots.NullAll();
            return;
        }
        slots.AddUniqueBody(body);
    }
}

RigidBody& JointActor::AddRigidbodyTo(SceneObject& ground) {
    RigidBody& body = ground.GetOrAdd<RigidBody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    body.SetMass(Consts::DefaultGroundMass);
    return body;
}

// This can change the scene: ground without a body gets a kinematic one here, and keeps it even if
// the search then fails.
RigidBody* JointActor::BodyToJoin(Collider& collider) {
    if (RigidBody* body = collider.AttachedBody()) {
        return body;
    }
    return collider.Object().Layer() == Consts::GroundLayerID ? &AddRigidbodyTo(collider.Object()) : nullptr;
}

}  // namespace pelto
