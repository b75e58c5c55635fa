#pragma once

#include <memory>
#include <optional>

#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/simulation/LinkSettings.h"

namespace pelto {

class Link;
class RigidBody;

/// Holds the body of its object to another body, or to the world.
///
/// The pose in which it finds the two, at the first step after it is enabled or its ends are changed, is its pose at
/// rest. It holds nothing while either body is inactive, nor after the connected one is destroyed.
class Joint : public PhysicsComponent {
public:
    Joint();
    ~Joint() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Called once when it gives way; it then removes itself.
    Action onBreak;

    /// Null for the world.
    RigidBody* ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(RigidBody* body);
    /// In its own object's space.
    const Vec3& Anchor() const { return _anchor; }
    void SetAnchor(const Vec3& anchor);
    Vec3 WorldAnchor() const { return Object().ToWorld(_anchor); }
    /// The other end, in the connected body's space or the world's. Unless it is set, it starts where the anchor is.
    Vec3 ConnectedAnchor() const;
    void SetConnectedAnchor(const Vec3& anchor);
    Vec3 WorldConnectedAnchor() const;
    /// Whether the two bodies still collide with each other.
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable) { Change(_enableCollision, enable); }
    /// The force, or torque, at which it gives way. 0 is never.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { Change(_breakForce, force); }

protected:
    /// Turns z into the direction, in its own object's space, that the joint is built round.
    virtual Quat LocalFrame() const { return {}; }
    virtual LinkKind Kind() const = 0;
    /// Has the next step take a new pose at rest.
    void ForgetRestPose();

private:
    friend class Simulation;

    void Sync() override;
    void LeaveWorld() override;
    void Break();
    bool IsToWorld() const { return _connectedBody.Id() == EntityId{}; }
    Pose CurrentConnectedFrame() const;

    Ref<RigidBody> _connectedBody;
    Vec3 _anchor;
    std::optional<Vec3> _connectedAnchor;
    bool _enableCollision = false;
    float _breakForce = 0;

    /// The joint's frame at rest, in the connected body's space.
    std::optional<Pose> _restFrame;
    std::unique_ptr<Link> _link;
};

}  // namespace pelto
