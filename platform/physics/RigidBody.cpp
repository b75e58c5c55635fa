/*
 * Keeps a body's settings, velocities and pending pushes on the component side and mirrors them
 * into a Bullet-backed actor. Setters and pushes change the fields and ask for a sync; Sync then
 * brings the actor up to date and hands over the collected forces and any sleep request. In the
 * other direction, FollowActor copies velocity and pose from the actor to the object. The combined
 * collider shape is rebuilt lazily, and both the mass-dependent maths here and the actor use it.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/simulation/Simulation.h"

namespace pelto {
namespace {

constexpr float LightestMass = 1e-4f;
constexpr float HeaviestMass = 1e7f;

// For these modes the caller's value is multiplied by mass or inertia first, so that the later
// division cancels it.
bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

// NaN becomes 1 because std::clamp would let it through. The lower limit keeps the mass above 0,
// which the actor takes to mean immovable.
float UsableMass(float mass) {
    return std::isnan(mass) ? 1 : std::clamp(mass, LightestMass, HeaviestMass);
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
    PhysicsComponent::Describe(fields);
    fields("mass", _mass);
    fields("drag", _drag);
    fields("angularDrag", _angularDrag);
    fields("useGravity", _useGravity);
    fields("isKinematic", _isKinematic);
    fields("constraints", _constraints);
    fields("continuousCollision", _continuousCollision);
    fields("detectCollisions", _detectCollisions);
    // The fields can write any number into the mass, so it is brought into range here as SetMass
    // does.
    _mass = UsableMass(_mass);
}

void RigidBody::OnEnable() {
    PhysicsComponent::OnEnable();
    for (Collider* collider : Object().FindAll<Collider>()) {
        collider->OnSettingsChanged();
    }
}

void RigidBody::OnDisable() {
    PhysicsComponent::OnDisable();
    Stop();
    // A request left over from before would otherwise be carried out by the first sync after the
    // body is enabled again.
    _sleepRequest = SleepRequest::None;
    // The loop runs over a copy, so the list may change while the colliders respond.
    for (const Ref<Collider>& collider : std::vector(_colliders)) {
        if (collider) {
            collider->OnSettingsChanged();
        }
    }
}

void RigidBody::OnPoseChanged() {
    Simulation& simulation = Simulation::Instance();
    // The simulation itself is placing this object, so the actor already has the pose and needs no
    // sync.
    if (simulation.BodyBeingMoved() == this) {
        return;
    }
    if (simulation.BodyBeingMoved() && _actor && !_actor->IsFixed()) {
        // A moving ancestor has dragged the object along, but a free body goes its own way.
        simulation.MoveAgain(*this);
    } else {
        RequestSync();
    }
}

void RigidBody::SetMass(float mass) {
    Change(_mass, UsableMass(mass));
}

void RigidBody::SetKinematic(bool kinematic) {
    Change(_isKinematic, kinematic);
    if (kinematic) {
        Stop();
    }
}

void RigidBody::SetDetectCollisions(bool detect) {
    Change(_detectCollisions, detect);
    for (const Ref<Collider>& collider : std::vector(_colliders)) {
        collider->OnSettingsChanged();
    }
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (!_isKinematic && IsFinite(velocity) && velocity != _velocity) {
        // Frozen axes are zeroed here as well as in the actor, so Velocity() does not report
        // motion that cannot happen.
        _velocity = velocity * FreeAxes(RigidBodyConstraints::FreezePositionX);
        WakeUp();
    }
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    if (!_isKinematic && IsFinite(velocity) && velocity != _angularVelocity) {
        _angularVelocity = velocity * FreeAxes(RigidBodyConstraints::FreezeRotationX);
        WakeUp();
    }
}

// Adds the speed due to spin, the cross product of angular velocity and the arm from the centre of
// mass. Spinning at 2 about Y, a point 3 along X gains 6 along -Z.
Vec3 RigidBody::PointVelocity(const Vec3& worldPoint) const {
    return _velocity + glm::cross(_angularVelocity, worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (!Accepts(force)) {
        return;
    }
    // With mass 2, an Acceleration of 3 is stored as a force of 6, which the actor divides by 2
    // again. An Impulse of 6 changes the velocity by 3 at once.
    const Vec3 push = IgnoresMass(mode) ? force * _mass : force;
    if (ActsAtOnce(mode)) {
        SetVelocity(_velocity + push / _mass);
    } else {
        _pendingForce += push;
        WakeUp();
    }
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!Accepts(torque)) {
        return;
    }
    // The inertia is held per axis of the body, so the torque is turned into the body's frame,
    // scaled there and turned back to world axes.
    const Quat rotation = Rotation();
    const Vec3 inertia = Shape().unitInertia * _mass;
    const Vec3 localTwist = (glm::conjugate(rotation) * torque) * (IgnoresMass(mode) ? inertia : Vec3(1));
    if (ActsAtOnce(mode)) {
        SetAngularVelocity(_angularVelocity + rotation * (localTwist / inertia));
    } else {
        _pendingTorque += rotation * localTwist;
        WakeUp();
    }
}

// The push is converted to mass units before it is split. Passing Acceleration on to AddTorque
// would scale the twist by inertia instead of treating it as the moment of a real force.
void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    const Vec3 push = IgnoresMass(mode) ? force * _mass : force;
    const ForceMode plainMode = ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force;
    AddForce(push, plainMode);
    AddTorque(glm::cross(worldPoint - WorldCenterOfMass(), push), plainMode);
}

void RigidBody::AddExplosionForce(float force, const Vec3& center, float radius, ForceMode mode) {
    // With radius 4 and the bounds 1 away, the fade is 1 - 1/4 = 0.75. Beyond the radius it is
    // clamped to 0, and AddForce then drops the zero push.
    const float fade = radius > 0 ? Clamp01(1 - Distance(center, ClosestPointOnBounds(center)) / radius) : 1;
    const Vec3 away = Normalized(WorldCenterOfMass() - center);
    // An explosion exactly at the centre of mass has no direction, so it pushes up.
    AddForce((away == Vec3(0) ? Axis::Up : away) * force * fade, mode);
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return Position() + Rotation() * Shape().center;
}

Bounds RigidBody::WorldBounds() const {
    const std::vector<BodyShape::Part>& parts = Shape().parts;
    if (parts.empty()) {
        return {Position(), Position()};
    }
    // Starts from a real collider's box, since starting from an empty box at the origin would
    // stretch the result to the origin.
    Bounds bounds = parts.front().collider->WorldBounds();
    for (const BodyShape::Part& part : std::span(parts).subspan(1)) {
        bounds.Include(part.collider->WorldBounds());
    }
    return bounds;
}

bool RigidBody::IsSleeping() const {
    // A request not yet synced outranks the actor's state, so callers see the effect of WakeUp or
    // Sleep immediately.
    if (_sleepRequest != SleepRequest::None) {
        return _sleepRequest == SleepRequest::Sleep;
    }
    return _actor ? !_actor->IsAwake() : !IsLive();
}

void RigidBody::WakeUp() {
    _sleepRequest = SleepRequest::Wake;
    RequestSync();
}

void RigidBody::Sleep() {
    Stop();
    _sleepRequest = SleepRequest::Sleep;
    RequestSync();
}

void RigidBody::Sync() {
    const Pose pose{Position(), Rotation()};
    // With an unusable pose the body leaves the world. Pending forces and the sleep request stay
    // until a later sync succeeds.
    if (!pose.IsUsable()) {
        LeaveWorld();
        return;
    }
    Simulation& simulation = Simulation::Instance();
    const BodyShape& shape = Shape();
    Actor::In(_actor, simulation.WorldFor(shape.layer), *this);
    // Mass 0 makes a kinematic body fixed for the actor, and an empty layer mask makes it touch
    // nothing. Update comes before the velocities because the actor filters those by the axis
    // settings stored here.
    _actor->Update(shape, pose,
                   {.mass = _isKinematic ? 0 : _mass,
                    .collidesWith = _detectCollisions ? simulation.CollidesWith(shape.layer) : LayerMask{},
                    .freeMovement = FreeAxes(RigidBodyConstraints::FreezePositionX),
                    .freeRotation = FreeAxes(RigidBodyConstraints::FreezeRotationX),
                    .useGravity = _useGravity,
                    .continuous = _continuousCollision});
    _actor->SetDrag(_drag, _angularDrag);
    _actor->SetVelocities(_velocity, _angularVelocity);
    // The exchange empties the sums, so a push is handed over only once however often Sync runs.
    _actor->PushNextStep(std::exchange(_pendingForce, {}), std::exchange(_pendingTorque, {}));

    // Comes last because Update may wake the actor, and because falling asleep must also discard
    // the forces just handed over.
    const SleepRequest request = std::exchange(_sleepRequest, SleepRequest::None);
    if (request == SleepRequest::Wake) {
        _actor->Wake();
    } else if (request == SleepRequest::Sleep) {
        _actor->Sleep();
    }
    SyncCosmeticCopy(shape, pose);
}

void RigidBody::SyncCosmeticCopy(const BodyShape& shape, const Pose& pose) {
    Simulation& simulation = Simulation::Instance();
    const LayerMask touched = simulation.CosmeticTouch(shape.layer);
    // The follower is a raw pointer and the copy may be destroyed or replaced below, so it is
    // detached first.
    _actor->SetFollower(nullptr);
    if (!_detectCollisions || touched.bits == 0) {
        _cosmeticCopy.reset();
        return;
    }
    Actor& copy = Actor::In(_cosmeticCopy, simulation.CosmeticWorld(), *this, Actor::Kind::Copy);
    copy.Update(shape, pose, {.collidesWith = touched});
    _actor->SetFollower(&copy);
}

void RigidBody::LeaveWorld() {
    // The actor goes before the copy because it may still point to the copy as its follower.
    _actor.reset();
    _cosmeticCopy.reset();
}

void RigidBody::FollowActor() {
    const Pose pose = _actor->ObjectPose();
    // Assigned directly, since SetVelocity would wake the body and request a sync of values that
    // came from the actor.
    _velocity = _actor->Velocity();
    _angularVelocity = _actor->AngularVelocity();
    Object().SetPose(pose.position, pose.rotation);
}

void RigidBody::OnCollidersChanged() {
    _shapeStale = true;
    RequestSync();
}

// Rebuilds only on the first call after the colliders changed. The returned reference is to the
// cached shape, which a later rebuild overwrites.
const BodyShape& RigidBody::Shape() const {
    if (std::exchange(_shapeStale, false)) {
        _shape = BodyShape::Of(Object(), _colliders);
    }
    return _shape;
}

Vec3 RigidBody::FreeAxes(RigidBodyConstraints xAxis) const {
    // Dividing by the X flag moves that group's three bits to the bottom. FreezePositionY with
    // FreezeRotationX is 20: 20 / 2 = 10 has only bit 2 of the lowest three, giving (1, 0, 1), and
    // 20 / 16 = 1 gives (0, 1, 1).
    const int frozen = static_cast<int>(_constraints) / static_cast<int>(xAxis);
    return Vec3(!(frozen & 1), !(frozen & 2), !(frozen & 4));
}

// Refusing a zero push also keeps it from waking a sleeping body.
bool RigidBody::Accepts(const Vec3& push) const {
    return IsLive() && !_isKinematic && IsFinite(push) && push != Vec3(0);
}

void RigidBody::Stop() {
    _velocity = _angularVelocity = _pendingForce = _pendingTorque = {};
}

}  // namespace pelto
