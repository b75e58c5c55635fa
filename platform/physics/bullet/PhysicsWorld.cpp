/*
 * Holds Bullet's world and drives it through a step, keeping lists of the actors and links in it.
 * A step runs from BeginStep through its substeps, each being PrepareSubstep, Solve if that
 * returned true, and FinishSubstep, to EndStep, which gathers collisions and broken joints.
 * Movable and fixed actors are listed apart, and stepping walks the movable ones alone. The lists
 * hold plain pointers and own nothing.
 */
#include "platform/physics/bullet/PhysicsWorld.h"

#include "platform/base/Assert.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Link.h"

namespace pelto {
namespace {

constexpr float SecondsToFallAsleep = 0.5f;
/// Units a second. A slower meeting does not bounce, so that bouncy things can come to rest.
constexpr float LeastBounceSpeed = 2;
/// World units round a body's bounds within which others count as resting on it.
constexpr float WakeMargin = 0.05f;

// Only for actors from the movable list: the cast is not checked.
RigidBody& BodyOf(const Actor& movable) {
    return static_cast<RigidBody&>(movable.Component());
}

struct Waker final : btBroadphaseAabbCallback {
    explicit Waker(const btBroadphaseProxy& source) : source(source) {}

    bool process(const btBroadphaseProxy* proxy) override {
        // The neighbour's group must be in the source's mask, and its own mask must not be empty;
        // whether that mask includes the source is not asked.
        if (proxy != &source && (proxy->m_collisionFilterGroup & source.m_collisionFilterMask) &&
            proxy->m_collisionFilterMask) {
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->activate();
        }
        return true;
    }

    const btBroadphaseProxy& source;
};

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // This and the callback below are Bullet globals, shared by every world in the process.
    gDeactivationTime = SecondsToFallAsleep;
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        // The mean, where Bullet by default takes the product: 0.8 against 0 gives 0.4 rather than
        // 0.
        return (a->getRestitution() + b->getRestitution()) / 2;
    };
    StackingSolver::Configure(_engine.getSolverInfo());
    _engine.getSolverInfo().m_restitutionVelocityThreshold = LeastBounceSpeed;
    // During a step Bullet then refreshes the bounds of active bodies only.
    _engine.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    // A sleeping body would not respond to the new gravity, so all are woken, but only when it has
    // really changed.
    if (std::exchange(_gravity, gravity) != gravity) {
        std::ranges::for_each(_movable, &Actor::Wake);
    }
}

void PhysicsWorld::BeginStep() {
    std::ranges::for_each(_movable, &Actor::BeginStep);
}

bool PhysicsWorld::PrepareSubstep(float seconds) {
    // Kept for FinishSubstep, which must know whether the engine ran.
    _solving = std::ranges::any_of(_movable, &Actor::IsAwake);
    if (_solving) {
        for (Actor* actor : _movable) {
            actor->PrepareSubstep(seconds);
        }
        for (Link* link : _links) {
            link->PrepareSubstep(seconds);
        }
    }
    return _solving;
}

void PhysicsWorld::Solve(float seconds) {
    // With 0 as the most substeps, Bullet takes one step of just this length, and neither divides
    // time nor saves it up.
    _engine.stepSimulation(seconds, 0);
}

void PhysicsWorld::FinishSubstep() {
    if (_solving) {
        std::ranges::for_each(_movable, &Actor::FinishSubstep);
        _contacts.Scan(_dispatcher);
    }
    // Comes after Scan, which stamps touches with the current count. It runs even when everything
    // sleeps, so that blows still come of age.
    _contacts.Tick();
}

StepReport PhysicsWorld::EndStep() {
    // Taken first, because it raises the number below which ForgetParted may drop a touch.
    StepReport report{_contacts.TakeFinished(), {}};
    for (Actor* actor : _movable) {
        if (actor->IsAwake()) {
            _contacts.ForgetParted(*actor);
        }
    }
    for (const Link* link : _links) {
        // A broken link stays listed, and is reported at every step until it is cut or destroyed.
        if (link->IsBroken()) {
            report.brokenJoints.emplace_back(link->OwningJoint());
        }
    }
    return report;
}

void PhysicsWorld::TakeMovedBodies(std::vector<RigidBody*>& bodies) {
    for (Actor* actor : _movable) {
        if (actor->TakeMoved()) {
            bodies.push_back(&BodyOf(*actor));
        }
    }
}

void PhysicsWorld::ForEachDrawPose(float share, void (*visit)(RigidBody&, const Pose&)) const {
    for (const Actor* actor : _movable) {
        if (actor->IsAwake()) {
            visit(BodyOf(*actor), actor->DrawPose(share));
        }
    }
}

std::vector<PhysicsComponent*> PhysicsWorld::Components() const {
    std::vector<PhysicsComponent*> components;
    for (const Link* link : _links) {
        components.push_back(&link->OwningJoint());
    }
    // A joint that was cut and already has a new link can appear twice.
    for (const Ref<Joint>& joint : _cutJoints) {
        if (joint) {
            components.push_back(joint);
        }
    }
    for (const std::vector<Actor*>* actors : {&_movable, &_fixed}) {
        for (const Actor* actor : *actors) {
            components.push_back(&actor->Component());
        }
    }
    return components;
}

PhysicsWorld::~PhysicsWorld() {
    // Whatever is left would go on pointing into this world.
    PELTO_ASSERT(_movable.empty() && _fixed.empty() && _links.empty());
}

void PhysicsWorld::Add(Actor& actor, LayerMask layer, LayerMask collidesWith) {
    // Listed twice, it would be stepped twice and stay listed once it is gone.
    PELTO_ASSERT(!actor.Body().isInWorld());
    (actor.IsFixed() ? _fixed : _movable).push_back(&actor);
    _engine.addRigidBody(&actor.Body(), static_cast<int>(layer.bits), static_cast<int>(collidesWith.bits));
}

void PhysicsWorld::Remove(Actor& actor) {
    // Not found where its kind is listed, it stays listed under the other kind after it is gone.
    const std::size_t listed = std::erase(actor.IsFixed() ? _fixed : _movable, &actor);
    PELTO_ASSERT(listed == 1 && actor.Body().isInWorld());
    _engine.removeRigidBody(&actor.Body());
}

void PhysicsWorld::Add(Link& link) {
    PELTO_ASSERT(std::ranges::find(_links, &link) == _links.end());
    _links.push_back(&link);
}

void PhysicsWorld::Remove(Link& link) {
    const std::size_t listed = std::erase(_links, &link);
    PELTO_ASSERT(listed == 1);
}

void PhysicsWorld::AddConstraint(btTypedConstraint& constraint, bool bodiesCollide) {
    _engine.addConstraint(&constraint, !bodiesCollide);
    btBroadphaseProxy* a = constraint.getRigidBodyA().getBroadphaseHandle();
    btBroadphaseProxy* b = constraint.getRigidBodyB().getBroadphaseHandle();
    // A body outside the engine has no broadphase handle, and so no pair to clean.
    if (bodiesCollide || !a || !b) {
        return;
    }
    // Bullet would stop updating the pair's contact points, but go on solving them.
    btOverlappingPairCache& pairs = *_engine.getPairCache();
    if (btBroadphasePair* pair = pairs.findPair(a, b)) {
        pairs.cleanOverlappingPair(*pair, &_dispatcher);
    }
}

void PhysicsWorld::NoteCut(Joint& joint) {
    _cutJoints.emplace_back(joint);
}

void PhysicsWorld::WakeAround(const btRigidBody& body) {
    // The body must be in the engine, or there is no handle to follow.
    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    // With an empty mask it collides with nothing, so nothing can be resting on it.
    if (proxy.m_collisionFilterMask != 0) {
        const btVector3 margin(WakeMargin, WakeMargin, WakeMargin);
        Waker waker(proxy);
        _broadphase.aabbTest(proxy.m_aabbMin - margin, proxy.m_aabbMax + margin, waker);
    }
}

}  // namespace pelto
