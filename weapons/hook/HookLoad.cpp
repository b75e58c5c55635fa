/*
 * Gathers what a hook will pull by walking from each grabbed object along its joints until the
 * mass budget runs out. The walk only fills three lists: objects caught, blocks to break off at
 * the limit, and partners to push. TearLoose applies them later, so it checks again that each
 * object is still there and active.
 */
#include "weapons/hook/HookLoad.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/joints/JointActor.h"
#include "castle/joints/JointConnection.h"
#include "platform/physics/RigidBody.h"

namespace pelto {

namespace {

/// A kinematic body is carried by the nearest body above it.
RigidBody* MovingBody(const SceneObject& object) {
    RigidBody* body = object.Get<RigidBody>();
    return body && body->IsKinematic() ? PhysicsUtils::TryGetRigidbody(object.Parent()) : body;
}

/// Null for what has gone since the grab.
CastleBlock* LiveBlock(const SceneObject* object) {
    return object && object->IsActive() ? PhysicsUtils::TryGetCastleBlock(object) : nullptr;
}

void Kick(const CastleBlock* block, const Vec3& velocity) {
    if (RigidBody* body = block ? MovingBody(block->Object()) : nullptr) {
        // A change of velocity does not depend on mass, so heavy and light blocks gain the same
        // speed.
        body->AddForce(velocity, ForceMode::VelocityChange);
    }
}

void BreakOff(CastleBlock* block, const Vec3& velocity) {
    if (block) {
        // The joints go first, so that the kick moves this block without dragging its neighbours.
        block->DestroyJoints();
        Kick(block, velocity);
    }
}

}  // namespace

void HookLoad::AddChildrenToHooked(SceneObject& object) {
    if (!AddToHooked(object)) {
        MarkToDisjoint(object);
        return;
    }
    bool spent = false;
    for (const JointConnection* connection : object.FindAll<JointConnection>()) {
        const bool weak = connection->actor && connection->actor->weak_joint;
        // Joints may form loops. Skipping what is already listed keeps the walk from going round
        // them for ever.
        if (weak || !connection->otherBody || HasBeenHooked(connection->otherBody->Object())) {
            continue;
        }
        SceneObject& partner = connection->otherBody->Object();
        const bool fits = AddToHooked(partner);
        if (fits && !spent) {
            // The partner was counted above and is counted again by this call, so a block of 10
            // joined to another of 10 comes to 30.
            AddChildrenToHooked(partner);
            continue;
        }
        if (!fits) {
            MarkToDisjoint(object);
        }
        _to_push.emplace_back(partner);
        // Once a partner has been refused, the remaining partners of this object are still added
        // and pushed, but their own joints are not followed.
        spent = true;
    }
}

bool HookLoad::AddToHooked(SceneObject& object) {
    RigidBody* body = MovingBody(object);
    if (!body) {
        return false;
    }
    if (!HasBeenHooked(object)) {
        // Listed before its mass is checked, so an object over the budget is also found by
        // HasBeenHooked.
        _hooked_dict.push_back({object, body});
    }
    if (!PhysicsUtils::TryGetCastleBlock(&object)) {
        return true;
    }
    // With a budget of 100 and 90 counted, a block of 20 is refused and the sum stays 90, so a
    // later block of 10 still fits.
    const bool fits = _accumulated_pull_mass + body->Mass() <= _budget;
    _accumulated_pull_mass += fits ? body->Mass() : 0;
    return fits;
}

bool HookLoad::HasBeenHooked(const SceneObject& object) const {
    return std::ranges::any_of(_hooked_dict, [&](const Entry& entry) { return entry.object == &object; });
}

void HookLoad::MarkToDisjoint(const SceneObject& object) {
    CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&object);
    if (block && std::ranges::count(_to_disjoint, block, &Ref<CastleBlock>::Get) == 0) {
        _to_disjoint.emplace_back(block);
    }
}

void HookLoad::TearLoose(const Vec3& pull, const Vec3& push) const {
    // A block that stands in more than one list gets the sum of the velocities.
    for (const CastleBlock* block : _to_disjoint) {
        BreakOff(block ? LiveBlock(&block->Object()) : nullptr, push);
    }
    for (const SceneObject* object : _to_push) {
        Kick(LiveBlock(object), push);
    }
    for (const auto& [object, body] : _hooked_dict) {
        BreakOff(object && object->IsActive() && body ? LiveBlock(&body->Object()) : nullptr, pull);
    }
}

}  // namespace pelto
