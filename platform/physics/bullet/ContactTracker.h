#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/physics/simulation/Collision.h"

namespace pelto {

class Actor;

/// Notices when two actors begin to push on each other, and adds up the blow.
///
/// The first impulse of a contact can be any fraction of the whole, and damage is computed from it. So a collision is
/// held back until its impulses have been summed over several substeps.
class ContactTracker {
public:
    /// After every substep in which the engine ran.
    void Scan(btDispatcher& dispatcher);
    /// After every substep.
    void Tick() { ++_now; }
    /// Forgets what an awake actor no longer touches, so that meeting it again is a new collision.
    void ForgetParted(Actor& actor) const;
    std::vector<Collision> TakeFinished();

private:
    struct Blow {
        Collision collision;
        std::uint64_t beganAt = 0;
    };

    void Scan(const btPersistentManifold& manifold);
    Blow* BlowInProgress(std::uint64_t number);

    std::uint64_t _now = 0;
    std::deque<Blow> _blows;
    std::uint64_t _firstBlowNumber = 1;
};

}  // namespace pelto
