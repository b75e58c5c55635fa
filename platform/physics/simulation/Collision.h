#pragma once

#include <vector>

#include "platform/physics/Contact.h"

namespace pelto {

class Joint;
class PhysicsComponent;

/// A contact before it is told to its two sides, each a body or a piece of scenery. It is as the first side sees it.
struct Collision {
    Ref<PhysicsComponent> first;
    Ref<PhysicsComponent> second;
    Vec3 impulse;
    Vec3 relativeVelocity;
    std::vector<ContactPoint> points;
    /// A copy in the cosmetic world is not told: what is only seen must not reach the game.
    bool firstHears = true;
    bool secondHears = true;
};

/// What happened in a physics step, in a fixed order.
struct StepReport {
    std::vector<Collision> collisions;
    std::vector<Ref<Joint>> brokenJoints;
};

}  // namespace pelto
