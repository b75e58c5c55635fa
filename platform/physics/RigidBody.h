#pragma once

#include <memory>
#include <vector>

#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/simulation/BodyShape.h"

namespace pelto {

class Actor;
struct Pose;

enum class ForceMode {
    Force,           ///< Acts throughout the next physics step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< The same, whatever the mass.
};

constexpr std::string_view EnumNames(ForceMode) {
    return "Force Acceleration Impulse VelocityChange";
}

/// The world axes along or about which a body cannot move. Level files store the sum.
enum class RigidBodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Hands its object to the simulation.
///
/// Its shape is every running solid collider on the object and on descendants that have no body of their own. It loses
/// its velocity when it is deactivated or made kinematic. Values that are not finite are ignored.
class RigidBody final : public PhysicsComponent {
public:
    RigidBody();
    ~RigidBody() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// The share of its velocity that it loses in a second.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { Change(_drag, drag); }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { Change(_angularDrag, drag); }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { Change(_useGravity, use); }
    /// A kinematic body goes only where its object is put. It still bears, blocks and anchors others.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    RigidBodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidBodyConstraints constraints) { Change(_constraints, constraints); }
    /// Needed only above some 80 units a second, where a body could pass through a plank between two substeps.
    bool ContinuousCollision() const { return _continuousCollision; }
    void SetContinuousCollision(bool continuous) { Change(_continuousCollision, continuous); }
    /// Without it the body passes through everything, triggers included. Queries still find it.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity);
    /// Radians a second, about world axes.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vec3& velocity);
    Vec3 PointVelocity(const Vec3& worldPoint) const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading linearly to nothing where its bounds are `radius` away. Radius 0 does not
    /// fade.
    void AddExplosionForce(float force, const Vec3& center, float radius, ForceMode mode = ForceMode::Force);

    Vec3 WorldCenterOfMass() const;
    /// The box round its solid colliders; a point at its position when it has none.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(const Vec3& point) const { return WorldBounds().ClosestPoint(point); }

    bool IsSleeping() const;
    void WakeUp();
    /// Stops it where it is, until something touches or pushes it.
    void Sleep();

private:
    friend class Collider;
    friend class Joint;
    friend class Simulation;

    enum class SleepRequest { None, Wake, Sleep };

    void Sync() override;
    void LeaveWorld() override;
    void SyncCosmeticCopy(const BodyShape& shape, const Pose& pose);
    /// Moves the object to where the simulation has the body.
    void FollowActor();
    void OnCollidersChanged();
    const BodyShape& Shape() const;
    Vec3 FreeAxes(RigidBodyConstraints xAxis) const;
    bool Accepts(const Vec3& push) const;
    void Stop();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidBodyConstraints _constraints = RigidBodyConstraints::None;
    bool _continuousCollision = false;
    bool _detectCollisions = true;

    Vec3 _velocity;
    Vec3 _angularVelocity;
    Vec3 _pendingForce;
    Vec3 _pendingTorque;
    SleepRequest _sleepRequest = SleepRequest::None;

    std::vector<Ref<Collider>> _colliders;
    mutable BodyShape _shape;
    mutable bool _shapeStale = true;
    /// Stands in the cosmetic world for a body of the game's that cosmetic bodies touch.
    std::unique_ptr<Actor> _cosmeticCopy;
    std::unique_ptr<Actor> _actor;
};

}  // namespace pelto
