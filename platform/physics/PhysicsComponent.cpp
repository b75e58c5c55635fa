/*
 * Tracks whether a component is live and whether it is queued, so that several changes before a
 * substep cost one entry in the simulation's queue.
 */
#include "platform/physics/PhysicsComponent.h"

#include "platform/physics/simulation/Simulation.h"

namespace pelto {

void PhysicsComponent::Describe(Fields& fields) {
    if (fields.IsLoading()) {
        RequestSync();
    }
}

void PhysicsComponent::OnEnable() {
    _live = true;
    RequestSync();
}

void PhysicsComponent::OnDisable() {
    _live = false;
    LeaveWorld();
}

void PhysicsComponent::RequestSync() {
    if (_live && !_queued) {
        _queued = true;
        Simulation::Instance().Enqueue(*this);
    }
}

}  // namespace pelto
