/*
 * Turns Bullet's contact manifolds into one Collision for each new push between two actors. After
 * a substep, Scan finds the pair's Touch on one of the actors and starts or feeds a Blow; Tick
 * then advances the clock that ages are measured by. TakeFinished hands out the blows that are old
 * enough, and ForgetParted drops touches that have ended. Blows are numbered in a row, and a touch
 * holds just the number of its blow, 0 for none.
 */
#include "platform/physics/bullet/ContactTracker.h"

#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Convert.h"

namespace pelto {
namespace {

/// Summed over so many substeps, the impulse matches mass times change of velocity.
constexpr std::uint64_t BlowSubsteps = 4;
/// A gap shorter than so many substeps does not end a touch.
constexpr std::uint64_t PartingSubsteps = 2;

/// On the manifold's first body.
btVector3 ImpulseOf(const btPersistentManifold& manifold) {
    btVector3 sum(0, 0, 0);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.m_appliedImpulse > 0) {
            sum += point.m_normalWorldOnB * point.m_appliedImpulse +
                   point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                   point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
        }
    }
    return sum;
}

// The reference points into the keeper's vector, so it holds only until another touch is added or
// erased.
Actor::Touch& TouchOf(Actor& keeper, const Actor& other) {
    std::vector<Actor::Touch>& touches = keeper.Touches();
    const auto found = std::ranges::find(touches, other.Id(), &Actor::Touch::otherId);
    return found != touches.end() ? *found : touches.emplace_back(Actor::Touch{.otherId = other.Id()});
}

void AddPoints(Collision& collision, const btPersistentManifold& manifold, bool firstIsA) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const Ref<Collider>& a = Actor::Of(*manifold.getBody0()).ColliderOfPart(point.m_index0);
        const Ref<Collider>& b = Actor::Of(*manifold.getBody1()).ColliderOfPart(point.m_index1);
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        collision.points.push_back(
            {FromBullet(point.getPositionWorldOnB()), firstIsA ? normal : -normal, firstIsA ? a : b, firstIsA ? b : a});
    }
}

}  // namespace

void ContactTracker::Scan(btDispatcher& dispatcher) {
    for (const btPersistentManifold* manifold :
         std::span(dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds())) {
        if (manifold->getNumContacts() > 0 && (manifold->getBody0()->isActive() || manifold->getBody1()->isActive())) {
            Scan(*manifold);
        }
    }
}

void ContactTracker::Scan(const btPersistentManifold& manifold) {
    Actor& a = Actor::Of(*manifold.getBody0());
    Actor& b = Actor::Of(*manifold.getBody1());
    // The younger of the movable ones keeps the record, so that the ground's list stays empty.
    const bool firstIsA = b.IsFixed() || (!a.IsFixed() && a.Id() > b.Id());
    // Of two movable actors with ids 7 and 9, 9 is first, in whichever order Bullet lists them.
    Actor& first = firstIsA ? a : b;
    const Actor& second = firstIsA ? b : a;

    Actor::Touch& touch = TouchOf(first, second);
    touch.lastSeen = _now;
    Blow* blow = BlowInProgress(touch.collision);
    // The blow is already summed up: a lasting contact is not reported again until ForgetParted
    // has dropped the touch.
    if (touch.collision != 0 && !blow) {
        return;
    }
    const Vec3 impulse = FromBullet(ImpulseOf(manifold)) * (firstIsA ? 1.0f : -1.0f);
    if (impulse == Vec3(0)) {
        return;
    }
    if (!blow) {
        // Worked out before the blow is appended: with 5 as the first number and 3 blows waiting,
        // the new one is number 8, at index 3.
        touch.collision = _firstBlowNumber + _blows.size();
        const Vec3 relativeVelocity = FromBullet(second.VelocityBeforeSubstep() - first.VelocityBeforeSubstep());
        blow = &_blows.emplace_back(
            Blow{{first.Component(), second.Component(), {}, relativeVelocity, {}, !first.IsCopy(), !second.IsCopy()},
                 _now});
    }
    blow->collision.impulse += impulse;
    // Only the substep in which the blow began gives points, from each manifold of the pair.
    if (blow->beganAt == _now) {
        AddPoints(blow->collision, manifold, firstIsA);
    }
}

ContactTracker::Blow* ContactTracker::BlowInProgress(std::uint64_t number) {
    // Blows already handed out have numbers below the first, and so has 0.
    if (number < _firstBlowNumber) {
        return nullptr;
    }
    Blow& blow = _blows[number - _firstBlowNumber];
    // A blow begun at 10 takes impulses at 10, 11, 12 and 13.
    return _now < blow.beganAt + BlowSubsteps ? &blow : nullptr;
}

void ContactTracker::ForgetParted(Actor& actor) const {
    std::erase_if(actor.Touches(), [this](const Actor::Touch& touch) {
        // Last seen at 10, a touch can go once the clock reads 13. It stays while its blow is
        // queued, or a quick second contact would open another blow beside it.
        return touch.lastSeen + PartingSubsteps < _now && touch.collision < _firstBlowNumber;
    });
}

std::vector<Collision> ContactTracker::TakeFinished() {
    std::vector<Collision> finished;
    // Blows are queued in the order they began, so the first unfinished one ends the search.
    // Raising the first number with each pop keeps the indices of the rest right.
    for (; !_blows.empty() && _blows.front().beganAt + BlowSubsteps <= _now; ++_firstBlowNumber) {
        finished.push_back(std::move(_blows.front().collision));
        _blows.pop_front();
    }
    return finished;
}

}  // namespace pelto
