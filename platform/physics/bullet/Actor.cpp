/*
 * Wraps one Bullet rigid body and translates between object poses and Bullet's centre-of-mass
 * frame. Update compares the wanted shape, pose and settings with the current ones and re-enters
 * the world only when it must. In a step, BeginStep takes up the collected forces, then
 * PrepareSubstep and FinishSubstep run around each substep, applying drag, gravity and speed
 * limits and moving a follower along. Poses and velocities are read back from the body, and
 * DrawPose blends the last two substeps.
 */
#include "platform/physics/bullet/Actor.h"

#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/Link.h"
#include "platform/physics/bullet/PhysicsWorld.h"

namespace pelto {
namespace {

/// Units, or radians, a second. A body that stays slower than this falls asleep.
constexpr float SleepSpeed = 0.1f;
/// Units and radians a second. They keep an absurd push from overflowing.
constexpr float TopSpeed = 1000;
constexpr float TopSpin = 100;
/// Units a substep. A slower body cannot pass through a plank, so it is not swept.
constexpr float SweepAbove = 0.3f;
/// The swept sphere's share of the body's least extent. It must stay inside, or resting contacts would stop the body.
constexpr float SweptShare = 0.8f;

// Keeps the direction and shortens the length: speed 200 with limit 100 is scaled by 0.5. If the
// square overflows or is NaN no usable scale exists, so the result is zero.
btVector3 Limited(const btVector3& velocity, float limit) {
    const float squared = velocity.length2();
    if (squared <= limit * limit) {
        return velocity;
    }
    return std::isfinite(squared) ? velocity * (limit / std::sqrt(squared)) : btVector3(0, 0, 0);
}

float NonNegative(float value) {
    return value > 0 && std::isfinite(value) ? value : 0;
}

}  // namespace

Actor::Actor(PhysicsWorld& world, PhysicsComponent& component, Kind kind)
    : _world(world), _component(component), _id(world.NextActorId()), _kind(kind), _body(0, nullptr, &_noShape) {
    _body.setUserPointer(this);
    _body.setSleepingThresholds(SleepSpeed, SleepSpeed);
    // Gravity is added in PrepareSubstep for bodies that want it, so Bullet must not add its own.
    _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Actor::~Actor() {
    Leave();
}

Actor& Actor::In(std::unique_ptr<Actor>& actor, PhysicsWorld& world, PhysicsComponent& component, Kind kind) {
    // An actor is bound to its world by reference, so changing worlds takes a new actor. The kind
    // matters only when one is created.
    if (actor && &actor->_world != &world) {
        actor.reset();
    }
    if (!actor) {
        actor = std::make_unique<Actor>(world, component, kind);
    }
    return *actor;
}

void Actor::Update(const BodyShape& shape, const Pose& pose, const Settings& settings) {
    const bool reshaped = !shape.Resembles(_shape);
    // The comparisons must precede the assignments below, since ObjectPose and IsFixed still
    // depend on the old shape and settings.
    const bool moved = !pose.Resembles(ObjectPose());
    const bool refiltered = shape.layer != _shape.layer || settings.collidesWith != _settings.collidesWith;
    // The layer filter is given when the body is added to the world, so a change means leaving and
    // entering again. A new shape needs this only if the body collides with something.
    const bool reenters = !_body.isInWorld() || IsFixed() != (settings.mass == 0) || refiltered ||
                          (reshaped && settings.collidesWith.bits != 0);
    const bool disturbed = reenters || reshaped || moved;
    // Returning here lets a sleeping body sleep on when a sync brings nothing new.
    if (!disturbed && settings == _settings && shape.surface == _shape.surface) {
        return;
    }

    if (reenters) {
        Leave();
    } else if (disturbed) {
        WakeNeighbours();
    }
    // A new shape may move the centre of mass from which ToBodyFrame measures, so links made with
    // the old one cannot stay.
    if (reshaped) {
        CutLinks();
    }
    _shape = shape;
    _settings = settings;
    if (reenters) {
        BuildShape();
    }
    ApplySettings();
    if (disturbed) {
        Place(pose);
    }
    if (reenters) {
        Enter();
    }
    // Neighbours were woken at the old place; a fixed body also wakes those at its new place,
    // because it stays asleep itself and would not rouse them.
    if (disturbed && IsFixed()) {
        WakeNeighbours();
    }
    Wake();
}

void Actor::Enter() {
    _body.forceActivationState(IsFixed() ? ISLAND_SLEEPING : ACTIVE_TAG);
    _world.Add(*this, LayerMask::Of({_shape.layer}), IsSolid() ? _settings.collidesWith : LayerMask{});
}

void Actor::Leave() {
    if (_body.isInWorld()) {
        // Neighbours are woken while the body and its links are still there to find them by. Links
        // are cut before removal so that none refers to a body outside the world.
        WakeNeighbours();
        CutLinks();
        _world.Remove(*this);
    }
}

void Actor::CutLinks() {
    // Iterates over a copy so that links may drop out of _links as they are cut.
    for (Link* link : std::vector(_links)) {
        link->Cut();
    }
}

void Actor::WakeNeighbours() {
    for (Link* link : _links) {
        link->WakeEnds();
    }
    _world.WakeAround(_body);
}

void Actor::BuildShape() {
    // Bullet keeps raw pointers, so the body is moved to the empty shape before the old shapes are
    // freed, and the compound goes before its parts.
    _body.setCollisionShape(&_noShape);
    _compound.reset();
    _parts.clear();
    if (!IsSolid()) {
        return;
    }
    for (const BodyShape::Part& part : _shape.parts) {
        _parts.push_back(ToBullet(part.placed.shape));
    }
    // A single part centred on the centre of mass and not rotated needs no compound.
    // ColliderOfPart tells the two cases apart by whether a compound exists.
    if (_parts.size() == 1 && _shape.parts.front().placed.pose.Resembles({_shape.center, {}})) {
        _body.setCollisionShape(_parts.front().get());
        return;
    }
    _compound = std::make_unique<btCompoundShape>(false);
    // Children are added in the order of the parts, which lets ColliderOfPart use a child index as
    // a part index.
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        _compound->addChildShape(ToBodyFrame(_shape.parts[i].placed.pose), _parts[i].get());
    }
    _body.setCollisionShape(_compound.get());
}

void Actor::ApplySettings() {
    _body.setMassProps(_settings.mass, ToBullet(_shape.unitInertia * _settings.mass));
    // setMassProps changes only the local inertia; the world tensor that PrepareSubstep reads has
    // to be refreshed separately.
    _body.updateInertiaTensor();
    _body.setLinearFactor(ToBullet(_settings.freeMovement));
    _body.setAngularFactor(ToBullet(_settings.freeRotation));
    _body.setFriction(NonNegative(_shape.surface.friction));
    _body.setRestitution(std::min(NonNegative(_shape.surface.bounciness), 1.0f));

    const bool swept = _settings.continuous && IsSolid();
    const Vec3 extents = swept ? _shape.parts.front().placed.shape.extents : Vec3(0);
    // A threshold of 0 turns Bullet's sweeping off. The sphere is sized by the first part alone.
    _body.setCcdMotionThreshold(swept ? SweepAbove : 0);
    _body.setCcdSweptSphereRadius(SweptShare * std::min({extents.x, extents.y, extents.z}));
    if (IsFixed()) {
        SetVelocities({}, {});
        _velocityBefore.setZero();
        _force = _torque = _nextForce = _nextTorque = {};
    }
}

void Actor::Place(const Pose& pose) {
    // The earlier transform is set to the new one too, so DrawPose does not slide the object
    // across a jump.
    _transformBefore = ToBullet(Pose{pose.position + pose.rotation * _shape.center, pose.rotation});
    _body.setCenterOfMassTransform(_transformBefore);
    if (_body.isInWorld()) {
        _world.Engine().updateSingleAabb(&_body);
    }
}

void Actor::SetDrag(float linear, float angular) {
    _drag = NonNegative(linear);
    _angularDrag = NonNegative(angular);
}

void Actor::SetVelocities(const Vec3& linear, const Vec3& angular) {
    _body.setLinearVelocity(ToBullet(linear * _settings.freeMovement));
    _body.setAngularVelocity(ToBullet(angular * _settings.freeRotation));
}

void Actor::PushNextStep(const Vec3& force, const Vec3& torque) {
    _nextForce += force;
    _nextTorque += torque;
}

void Actor::Sleep() {
    _body.setActivationState(ISLAND_SLEEPING);
    // Bullet reactivates a body whose timer has not passed gDeactivationTime, so the timer is put
    // beyond it.
    _body.setDeactivationTime(gDeactivationTime * 2);
    _force = _torque = _nextForce = _nextTorque = {};
}

void Actor::BeginStep() {
    // The forces taken here act unchanged in every substep of this step; pushes that arrive
    // meanwhile wait for the next one.
    _force = std::exchange(_nextForce, {});
    _torque = std::exchange(_nextTorque, {});
}

void Actor::PrepareSubstep(float seconds) {
    // Recorded even for sleeping bodies, so that DrawPose has equal ends and keeps them still.
    _transformBefore = _body.getWorldTransform();
    _velocityBefore = _body.getLinearVelocity();
    if (!IsAwake()) {
        return;
    }
    _moved = true;
    const Vec3 acceleration = _force / _settings.mass + (_settings.useGravity ? _world.Gravity() : Vec3(0));
    // Drag 2 over 0.01 second leaves 0.98 of the velocity. The max stops at rest where a large
    // drag would reverse the motion.
    const btVector3 velocity = _velocityBefore * std::max(0.0f, 1 - _drag * seconds);
    const btVector3 spin = _body.getAngularVelocity() * std::max(0.0f, 1 - _angularDrag * seconds);
    // Setting the angular velocity directly bypasses Bullet's angular factor, so it is applied by
    // hand to keep frozen axes from turning.
    const btVector3 spinUp = _body.getInvInertiaTensorWorld() * ToBullet(_torque) * _body.getAngularFactor();
    _body.setLinearVelocity(Limited(velocity, TopSpeed));
    _body.setAngularVelocity(Limited(spin + spinUp * seconds, TopSpin));
    // The acceleration may add at most TopSpeed in one substep. It is multiplied by the mass
    // because Bullet divides the force by it.
    _body.applyCentralForce(Limited(ToBullet(acceleration), TopSpeed / seconds) * _settings.mass);
}

void Actor::FinishSubstep() {
    // Also catches a body woken during the substep. The mark stays until TakeMoved clears it.
    _moved = _moved || IsAwake();
    if (_follower && IsAwake()) {
        _follower->Follow(_body);
    }
}

void Actor::Follow(const btRigidBody& leader) {
    // As a kinematic body it meets what is in its way with the speed of the body that it follows, so that the blow is
    // felt and reported.
    _body.setCollisionFlags(_body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Centre-of-mass transforms can be copied directly because RigidBody gives the body and its
    // copy the same shape.
    _body.setCenterOfMassTransform(leader.getWorldTransform());
    _body.setLinearVelocity(leader.getLinearVelocity());
    _body.setAngularVelocity(leader.getAngularVelocity());
    _transformBefore = leader.getWorldTransform();
    if (_body.isInWorld()) {
        _world.Engine().updateSingleAabb(&_body);
        // What sleeps would not notice it arrive.
        _world.WakeAround(_body);
    }
}

Pose Actor::ObjectPoseAt(const btTransform& transform) const {
    const Pose pose = FromBullet(transform);
    // Undoes the offset that Place adds: the centre, turned by the rotation, is subtracted from
    // the body's position.
    return {pose.position - pose.rotation * _shape.center, pose.rotation};
}

Pose Actor::ObjectPose() const {
    return ObjectPoseAt(_body.getWorldTransform());
}

Pose Actor::DrawPose(float share) const {
    const Pose from = ObjectPoseAt(_transformBefore);
    const Pose to = ObjectPose();
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative makes the blend take the shorter way round.
    const Quat nearest = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
    return {glm::mix(from.position, to.position, share), glm::normalize(glm::lerp(from.rotation, nearest, share))};
}

Vec3 Actor::Velocity() const {
    return FromBullet(_body.getLinearVelocity());
}

Vec3 Actor::AngularVelocity() const {
    return FromBullet(_body.getAngularVelocity());
}

btTransform Actor::ToBodyFrame(const Pose& frame) const {
    return ToBullet(Pose{frame.position - _shape.center, frame.rotation});
}

const Ref<Collider>& Actor::ColliderOfPart(int index) const {
    // Without a compound the index has no meaning here, so part 0 is used. The shape must have at
    // least one part.
    const bool known = _compound && index >= 0 && index < std::ssize(_shape.parts);
    return _shape.parts[known ? index : 0].collider;
}

}  // namespace pelto
