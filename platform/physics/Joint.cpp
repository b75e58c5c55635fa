/*
 * Builds a link between two actors from the joint's settings and from a rest frame that outlives
 * the link. Each Sync drops the old link and makes a new one, but takes a new rest frame only
 * after enabling or a change of anchor, axis or connected body. Changing the break force therefore
 * keeps the pose at rest, even if the bodies have drifted from it.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Link.h"
#include "platform/physics/simulation/Simulation.h"

namespace pelto {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Fields& fields) {
    PhysicsComponent::Describe(fields);
    fields("connectedBody", _connectedBody);
    fields("anchor", _anchor);
    fields("connectedAnchor", _connectedAnchor);
    fields("enableCollision", _enableCollision);
    fields("breakForce", _breakForce);
}

void Joint::OnEnable() {
    PhysicsComponent::OnEnable();
    _restFrame.reset();
}

void Joint::SetConnectedBody(RigidBody* body) {
    _connectedBody = body;
    ForgetRestPose();
}

void Joint::SetAnchor(const Vec3& anchor) {
    _anchor = anchor;
    ForgetRestPose();
}

Vec3 Joint::ConnectedAnchor() const {
    // Until a Sync has fixed the rest frame, this follows the present poses.
    return _restFrame ? _restFrame->position : CurrentConnectedFrame().position;
}

void Joint::SetConnectedAnchor(const Vec3& anchor) {
    _connectedAnchor = anchor;
    ForgetRestPose();
}

Vec3 Joint::WorldConnectedAnchor() const {
    if (_connectedBody) {
        return _connectedBody->Object().ToWorld(ConnectedAnchor());
    }
    // Once the connected body is destroyed its space is gone too, so the joint's own anchor stands
    // in.
    return IsToWorld() ? ConnectedAnchor() : WorldAnchor();
}

void Joint::ForgetRestPose() {
    _restFrame.reset();
    RequestSync();
}

Pose Joint::CurrentConnectedFrame() const {
    Pose frame{WorldAnchor(), Rotation() * LocalFrame()};
    if (_connectedBody) {
        frame = {_connectedBody->Object().ToLocal(frame.position),
                 glm::conjugate(_connectedBody->Rotation()) * frame.rotation};
    }
    // A set anchor replaces the position only; the rotation still comes from the present poses.
    frame.position = _connectedAnchor.value_or(frame.position);
    return frame;
}

void Joint::Sync() {
    LeaveWorld();
    RigidBody* body = Get<RigidBody>();
    // Equality covers a joint tied to its own body as well as one with no body at either end. The
    // second test tells a destroyed body, whose id remains, from the world, which has none.
    if (body == _connectedBody || (!_connectedBody && !IsToWorld())) {
        return;
    }
    // Either body may not have its actor yet, as it is made separately, so the joint asks to be
    // tried again.
    if (!body || !body->_actor || (_connectedBody && !_connectedBody->_actor)) {
        Simulation::Instance().RetryLater(*this);
        return;
    }
    PhysicsWorld& world = body->_actor->World();
    if (_connectedBody && &_connectedBody->_actor->World() != &world) {
        // A cosmetic body cannot hold on to one of the game's, nor the other way round.
        return;
    }
    if (!_restFrame) {
        _restFrame = CurrentConnectedFrame();
    }
    const Vec3 connectedScale = _connectedBody ? _connectedBody->Object().WorldScale() : Vec3(1);
    // Both anchors are multiplied by their object's world scale, as the link's frames carry none:
    // an anchor at y 1 under a scale of 2 goes in at y 2.
    const LinkSettings settings{.kind = Kind(),
                                .frame = {_anchor * Object().WorldScale(), LocalFrame()},
                                .connectedFrame = {_restFrame->position * connectedScale, _restFrame->rotation},
                                .collide = _enableCollision,
                                .breakForce = _breakForce};
    if (settings.frame.IsUsable() && settings.connectedFrame.IsUsable()) {
        Actor* connected = _connectedBody ? _connectedBody->_actor.get() : nullptr;
        _link = std::make_unique<Link>(world, *this, *body->_actor, connected, settings);
    }
}

void Joint::LeaveWorld() {
    _link.reset();
}

void Joint::Break() {
    SetEnabled(false);
    Remove();
    // Runs last, so a handler finds the joint already disabled and its removal requested.
    onBreak();
}

}  // namespace pelto
