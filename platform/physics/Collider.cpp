/*
 * Keeps a collider in step with the collider index, the nearest live body and, when it is scenery,
 * the physics worlds. A change marks its index entry stale and rejoins the body at once, while the
 * actors wait for the queued Sync. Sync gives actors only to solid colliders without a body; the
 * body is told whenever its list of colliders or one of their settings changes.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/simulation/Simulation.h"

namespace pelto {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("center", _center);
    fields("isTrigger", _isTrigger);
    fields("surface", _surface);
    // A derived class reads its own fields after this returns, so building the shape has to wait
    // for the queued Sync.
    if (fields.IsLoading()) {
        OnSettingsChanged();
    }
}

void Collider::OnEnable() {
    PhysicsComponent::OnEnable();
    Simulation::Instance().Colliders().Add(*this);
    JoinNearestBody();
}

void Collider::OnDisable() {
    PhysicsComponent::OnDisable();
    Simulation::Instance().Colliders().Remove(*this);
    // Leaves the body directly, as JoinNearestBody would find the same one again.
    JoinBody(nullptr);
}

void Collider::OnPoseChanged() {
    Simulation& simulation = Simulation::Instance();
    // While the simulation itself moves a body, only the index entry needs renewing; the other
    // path would tell the body that its colliders had changed.
    if (simulation.BodyBeingMoved() && _body) {
        simulation.Colliders().MarkStale(*this);
    } else {
        OnSettingsChanged();
    }
}

RigidBody* Collider::AttachedBody() const {
    return Object().FindAbove<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    const PlacedShape placed = WorldShape();
    // A shape or pose that is not usable gives an empty box at the object's position.
    return placed.IsUsable() ? placed.WorldBounds() : Bounds{Position(), Position()};
}

PlacedShape Collider::WorldShape() const {
    const ConvexShape shape = ShapeAt(Object().WorldScale());
    return {shape, {Object().ToWorld(_center + shape.localOffset), Rotation()}};
}

void Collider::OnSettingsChanged() {
    if (!IsLive()) {
        return;
    }
    Simulation::Instance().Colliders().MarkStale(*this);
    JoinNearestBody();
    if (_body) {
        _body->OnCollidersChanged();
    }
    RequestSync();
}

void Collider::Sync() {
    JoinNearestBody();
    const Pose pose{Position(), Rotation()};
    // A collider that gains a body, becomes a trigger or loses its usable pose must also drop the
    // actors it had as scenery.
    if (_body || _isTrigger || !pose.IsUsable()) {
        LeaveWorld();
        return;
    }
    Simulation& simulation = Simulation::Instance();
    const BodyShape shape = BodyShape::Of(Object(), {this});
    const LayerMask collidesWith = simulation.CollidesWith(shape.layer);
    Actor::In(_scenery, simulation.WorldFor(shape.layer), *this).Update(shape, pose, {.collidesWith = collidesWith});
    // The ground that debris bounces on is in both worlds.
    const LayerMask touched = simulation.CosmeticTouch(shape.layer);
    if (touched.bits == 0) {
        _cosmeticCopy.reset();
        return;
    }
    Actor::In(_cosmeticCopy, simulation.CosmeticWorld(), *this, Actor::Kind::Copy)
        .Update(shape, pose, {.collidesWith = touched});
}

void Collider::LeaveWorld() {
    _scenery.reset();
    _cosmeticCopy.reset();
}

void Collider::JoinNearestBody() {
    RigidBody* body = AttachedBody();
    // A body that is not live counts as none, and no live body further up is tried in its place.
    JoinBody(body && body->IsLive() ? body : nullptr);
}

void Collider::JoinBody(RigidBody* body) {
    if (_body == body) {
        return;
    }
    if (_body) {
        // Entries whose collider is gone are swept out along with this one.
        std::erase_if(_body->_colliders,
                      [this](const Ref<Collider>& collider) { return !collider || collider == this; });
        _body->OnCollidersChanged();
    }
    _body = body;
    if (body) {
        body->_colliders.emplace_back(this);
        body->OnCollidersChanged();
    }
}

}  // namespace pelto
