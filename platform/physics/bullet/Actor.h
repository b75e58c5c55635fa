#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/simulation/BodyShape.h"
#include "platform/scene/Layers.h"

namespace pelto {

class Link;
class PhysicsComponent;
class PhysicsWorld;

/// A body, or a piece of scenery, in the simulated world, for as long as it lives.
///
/// Bullet places a body by its centre of mass; an actor speaks of the pose of its object.
///
/// A copy stands in the cosmetic world for scenery or a body of the game's that cosmetic bodies touch. It does not move
/// by itself, a body's copy follows the body, and neither hears of what it meets.
class Actor {
public:
    struct Settings {
        float mass = 0;  ///< 0 for what the simulation cannot move.
        LayerMask collidesWith;
        Vec3 freeMovement{1};  ///< 1 for each world axis that is free, else 0.
        Vec3 freeRotation{1};
        bool useGravity = false;
        bool continuous = false;

        bool operator==(const Settings&) const = default;
    };

    /// Something that it has been touching.
    struct Touch {
        std::uint64_t otherId = 0;
        std::uint64_t lastSeen = 0;   ///< A substep's number.
        std::uint64_t collision = 0;  ///< The number of the collision that began it; 0 before any impulse.
    };

    enum class Kind { Own, Copy };

    Actor(PhysicsWorld& world, PhysicsComponent& component, Kind kind = Kind::Own);
    ~Actor();

    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }
    /// The component's actor in that world: the one it has, or a new one in place of one that lives elsewhere.
    static Actor& In(std::unique_ptr<Actor>& actor, PhysicsWorld& world, PhysicsComponent& component,
                     Kind kind = Kind::Own);

    /// Does only what the differences call for, and wakes whatever they may have left unsupported.
    void Update(const BodyShape& shape, const Pose& pose, const Settings& settings);
    void SetDrag(float linear, float angular);
    void SetVelocities(const Vec3& linear, const Vec3& angular);
    void PushNextStep(const Vec3& force, const Vec3& torque);
    void Wake() { _body.activate(); }
    void Sleep();

    bool IsFixed() const { return _settings.mass == 0; }
    bool IsCopy() const { return _kind == Kind::Copy; }
    /// A copy that is moved to where this actor is after each substep.
    void SetFollower(Actor* follower) { _follower = follower; }
    bool IsAwake() const { return _body.isActive(); }
    Pose ObjectPose() const;
    /// Between where it was before the last substep and where it is.
    Pose DrawPose(float share) const;
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    const btVector3& VelocityBeforeSubstep() const { return _velocityBefore; }
    /// From the object's frame to the one that Bullet uses.
    btTransform ToBodyFrame(const Pose& frame) const;
    const Ref<Collider>& ColliderOfPart(int index) const;

    void BeginStep();
    void PrepareSubstep(float seconds);
    void FinishSubstep();
    /// Whether the simulation has moved it since the last call.
    bool TakeMoved() { return std::exchange(_moved, false); }

    std::uint64_t Id() const { return _id; }
    PhysicsComponent& Component() const { return _component; }
    PhysicsWorld& World() const { return _world; }
    btRigidBody& Body() { return _body; }
    std::vector<Link*>& Links() { return _links; }
    std::vector<Touch>& Touches() { return _touches; }

private:
    bool IsSolid() const { return !_shape.parts.empty() && _settings.collidesWith.bits != 0; }
    void Enter();
    void Leave();
    void CutLinks();
    void WakeNeighbours();
    void BuildShape();
    void ApplySettings();
    void Place(const Pose& pose);
    Pose ObjectPoseAt(const btTransform& transform) const;
    void Follow(const btRigidBody& leader);

    PhysicsWorld& _world;
    PhysicsComponent& _component;
    std::uint64_t _id;
    Kind _kind;
    Actor* _follower = nullptr;
    BodyShape _shape;
    Settings _settings;
    float _drag = 0;
    float _angularDrag = 0;

    btEmptyShape _noShape;
    std::vector<std::unique_ptr<btConvexShape>> _parts;
    std::unique_ptr<btCompoundShape> _compound;
    btRigidBody _body;
    std::vector<Link*> _links;
    std::vector<Touch> _touches;

    Vec3 _force;
    Vec3 _torque;
    Vec3 _nextForce;
    Vec3 _nextTorque;
    btTransform _transformBefore = btTransform::getIdentity();
    btVector3 _velocityBefore{0, 0, 0};
    bool _moved = false;
};

}  // namespace pelto
