#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/simulation/LinkSettings.h"

namespace pelto {

class Actor;
class Joint;
class PhysicsWorld;

/// A joint in the simulated world. It is cut when either of its actors leaves or changes shape; its joint then makes
/// another.
class Link {
public:
    /// A null `connected` is the world itself.
    Link(PhysicsWorld& world, Joint& joint, Actor& actor, Actor* connected, const LinkSettings& settings);
    ~Link();

    void Cut();
    void WakeEnds();
    /// Bullet's limits are impulses, so they depend on the length of a substep.
    void PrepareSubstep(float seconds);
    bool IsBroken() const { return !_constraint->isEnabled(); }
    Joint& OwningJoint() const { return _joint; }

private:
    void Detach();

    PhysicsWorld& _world;
    Joint& _joint;
    std::vector<Actor*> _ends;
    LinkSettings _settings;
    std::unique_ptr<btTypedConstraint> _constraint;
};

}  // namespace pelto
