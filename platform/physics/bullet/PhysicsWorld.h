#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/physics/bullet/ContactTracker.h"
#include "platform/physics/bullet/StackingSolver.h"
#include "platform/physics/simulation/Pose.h"
#include "platform/scene/Layers.h"

namespace pelto {

class Link;

/// Bullet's world, set up for castles, with the actors and links that are in it. Those enter and leave by themselves,
/// and must all have left before it is destroyed.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const Vec3& Gravity() const { return _gravity; }
    void SetGravity(const Vec3& gravity);

    void BeginStep();
    /// False when everything sleeps, and there is nothing to solve.
    bool PrepareSubstep(float seconds);
    void Solve(float seconds);
    void FinishSubstep();
    StepReport EndStep();

    /// Appends the bodies that have moved since the last call.
    void TakeMovedBodies(std::vector<RigidBody*>& bodies);
    /// For each awake body, where it was so far through the last substep.
    void ForEachDrawPose(float share, void (*visit)(RigidBody&, const Pose&)) const;
    std::vector<Ref<Joint>> TakeCutJoints() { return std::exchange(_cutJoints, {}); }
    /// All that have, or just had, a counterpart here: the joints first.
    std::vector<PhysicsComponent*> Components() const;

    std::uint64_t NextActorId() { return ++_lastActorId; }
    void Add(Actor& actor, LayerMask layer, LayerMask collidesWith);
    void Remove(Actor& actor);
    void Add(Link& link);
    void Remove(Link& link);
    void AddConstraint(btTypedConstraint& constraint, bool bodiesCollide);
    void NoteCut(Joint& joint);
    /// Wakes whatever could be resting on the body.
    void WakeAround(const btRigidBody& body);

    btDiscreteDynamicsWorld& Engine() { return _engine; }
    /// What a joint to the world holds on to.
    btRigidBody& Bedrock() { return _bedrock; }

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    StackingSolver _solver;
    btDiscreteDynamicsWorld _engine{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btEmptyShape _noShape;
    btRigidBody _bedrock{0, nullptr, &_noShape};

    Vec3 _gravity{0, -18, 0};
    std::uint64_t _lastActorId = 0;
    std::vector<Actor*> _movable;
    std::vector<Actor*> _fixed;
    std::vector<Link*> _links;
    std::vector<Ref<Joint>> _cutJoints;
    ContactTracker _contacts;
    bool _solving = false;
};

}  // namespace pelto
