/*
 * Turns uneven frame times into physics steps of fixed length, each split into substeps that run
 * in both a game world and a cosmetic one. `Advance` drives it all: time accrues, a step begins
 * with scene code, its substeps may spread over several frames, and its end reports broken joints,
 * trigger entries and collisions. Changed components wait in queues and are synced into the worlds
 * before substeps run. Bodies come before joints there, as joints may have to wait for them.
 */
#include "platform/physics/simulation/Simulation.h"

#include <ctime>

#include "platform/base/Resettable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/PhysicsWorld.h"
#include "platform/physics/simulation/Notify.h"

namespace pelto {
namespace {

constexpr float DefaultStep = 0.02f;
/// Seconds. Longer substeps let tall stacks creep and fast shots pass through planks.
constexpr float IdealSubstep = 0.005f;
/// The most game time that one frame simulates, whatever the time scale. The rest is dropped.
constexpr float LongestAdvance = 0.25f;
/// Lets a frame as long as a whole number of substeps run them all, in spite of rounding.
constexpr float TimeTolerance = 1e-6f;

const ResetHook resetSimulation([] { Simulation::Instance().Reset(); });

/// Seconds of processor time that this thread has had, which other programs on the machine do not lengthen.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Adds the processor time that it lives for to a total.
class Stopwatch {
public:
    // Keeps a reference, so the total has to outlive the stopwatch.
    explicit Stopwatch(double& total) : _total(total) {}
    ~Stopwatch() { _total += ThreadSeconds() - _start; }

private:
    double& _total;
    double _start = ThreadSeconds();
};

}  // namespace

Simulation::Simulation() : _world(std::make_unique<PhysicsWorld>()), _cosmeticWorld(std::make_unique<PhysicsWorld>()) {}

Simulation& Simulation::Instance() {
    // Never deleted: the components that outlive `main` still point into it.
    static Simulation& instance = *new Simulation();
    return instance;
}

// With a step of 0.02 there are four substeps of 0.005. A frame of 0.0167 runs three and keeps
// 0.0017. The next has 0.0184 to spend: it runs the fourth, ends the step, then begins another and
// runs two of its substeps, keeping 0.0034.
void Simulation::Advance(float seconds) {
    const Stopwatch stopwatch(_timings.total);
    // Zero, negative and NaN times all fail the comparison and add nothing.
    _accrued += seconds > 0 ? std::min(seconds, LongestAdvance) : 0;
    while (true) {
        const bool beginsStep = _substepsLeft == 0;
        // A step of 0.012 gives 2.4, so two substeps of 0.006. A step of 0.002 rounds to none and
        // is raised to one.
        const int substeps = std::max(1, RoundToInt(Clock::PhysicsStep() / IdealSubstep));
        // A step under way keeps the length it began with, even if the clock's step is changed
        // meanwhile.
        const float substep = beginsStep ? Clock::PhysicsStep() / static_cast<float>(substeps) : _substep;
        if (_accrued + TimeTolerance < substep) {
            break;
        }
        if (beginsStep) {
            _substep = substep;
            _substepsLeft = substeps;
            BeginStep();
        }
        RunSubsteps();
        // The time may run out in the middle of a step, which then ends in a later frame.
        if (_substepsLeft == 0) {
            EndStep();
        }
    }
    InterpolateDrawing();
}

void Simulation::BeginStep() {
    Scene::Run(Phase::PhysicsStep);
    // After the scene's code, so that what it changed is in the worlds before they begin the step.
    SyncComponents();
    for (PhysicsWorld* world : Worlds()) {
        world->BeginStep();
    }
}

void Simulation::RunSubsteps() {
    // Needed again although `BeginStep` also syncs: a step can carry on in a later frame, after
    // game code has changed components.
    SyncComponents();
    for (; _substepsLeft > 0 && _accrued + TimeTolerance >= _substep; --_substepsLeft) {
        _accrued -= _substep;
        for (PhysicsWorld* world : Worlds()) {
            if (world->PrepareSubstep(_substep)) {
                // Runs inside the stopwatch of `Advance`, so the engine's time is part of the
                // total as well.
                const Stopwatch stopwatch(_timings.engine);
                world->Solve(_substep);
            }
            // Runs even if there was nothing to solve.
            world->FinishSubstep();
        }
    }
    // Once for the whole batch, and before `EndStep`, so that triggers are checked with the
    // objects where the bodies have taken them.
    MoveObjects();
}

void Simulation::EndStep() {
    StepReport report = _world->EndStep();
    StepReport cosmetic = _cosmeticWorld->EndStep();
    std::ranges::move(cosmetic.collisions, std::back_inserter(report.collisions));
    std::ranges::move(cosmetic.brokenJoints, std::back_inserter(report.brokenJoints));
    // Gathered before anything is told, since the handlers below may move, add or remove
    // colliders.
    const std::vector<ColliderIndex::TriggerEntry> entries = _colliders.FindTriggerEntries();
    for (const Ref<Joint>& joint : report.brokenJoints) {
        // A joint may be gone by now, as breaking an earlier one or other code can destroy it.
        if (joint) {
            joint->Break();
        }
    }
    for (const ColliderIndex::TriggerEntry& entry : entries) {
        NotifyTriggerEntry(entry.trigger, entry.other);
    }
    for (const Collision& collision : report.collisions) {
        NotifyCollision(collision);
    }
}

// Joints have a queue of their own, so that they are synced after the bodies and colliders they
// may depend on.
void Simulation::Enqueue(PhysicsComponent& component) {
    (dynamic_cast<Joint*>(&component) ? _changedJoints : _changed).emplace_back(component);
}

// The joint is tried again at the next sync that has a changed body or collider to handle, not at
// every sync.
void Simulation::RetryLater(Joint& joint) {
    _waitingJoints.emplace_back(joint);
}

void Simulation::SyncComponents() {
    std::vector<Ref<Joint>> joints;
    if (!_changed.empty()) {
        Sync(_changed);
        // Taking the whole list leaves it empty, so a joint that still cannot be made may put
        // itself back without being tried again in the same pass.
        joints.swap(_waitingJoints);
    }
    for (PhysicsWorld* world : Worlds()) {
        // Joints that a world has cut are asked to sync again too, in time for the joint queue
        // below.
        std::ranges::copy(world->TakeCutJoints(), std::back_inserter(joints));
    }
    for (const Ref<Joint>& joint : joints) {
        if (joint) {
            joint->RequestSync();
        }
    }
    Sync(_changedJoints);
}

void Simulation::Sync(std::vector<Ref<PhysicsComponent>>& queue) {
    // The queue can grow meanwhile: a collider that finds a new body changes that body.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (PhysicsComponent* component = queue[i]) {
            // Cleared before syncing, so that a change made during the sync can queue the
            // component again.
            component->_queued = false;
            // A component that is no longer live just leaves the queue.
            if (component->_live) {
                component->Sync();
            }
        }
    }
    queue.clear();
}

void Simulation::MoveObjects() {
    // Both worlds hand over their bodies before any object moves.
    for (PhysicsWorld* world : Worlds()) {
        world->TakeMovedBodies(_bodiesToMove);
    }
    for (std::size_t i = 0; i < _bodiesToMove.size(); ++i) {
        // Names the body whose object is being moved by the simulation, for as long as
        // `FollowActor` runs.
        _bodyBeingMoved = _bodiesToMove[i];
        _bodiesToMove[i]->FollowActor();
    }
    _bodyBeingMoved = nullptr;
    _bodiesToMove.clear();
}

void Simulation::InterpolateDrawing() {
    // Before the first step there is no substep length to divide by.
    if (_substep <= 0) {
        return;
    }
    for (PhysicsWorld* world : Worlds()) {
        // With 0.002 left of a 0.005 substep the fraction is 0.4. The time tolerance can leave
        // slightly less than nothing, hence the clamp.
        world->ForEachDrawPose(Clamp01(_accrued / _substep), [](RigidBody& body, const Pose& pose) {
            // One that waits to be synced may have been put somewhere else since.
            if (!body._queued) {
                body.Object().SetDrawPose(pose.position, pose.rotation);
            }
        });
    }
}

void Simulation::SetLayersCollide(int first, int second, bool collide) {
    if (CollidesWith(first).Has(second) == collide) {
        return;
    }
    // The rule is kept in both directions: if layers 3 and 8 ignore each other, word 3 has the bit
    // of 8 and word 8 the bit of 3. Storing what is ignored lets cleared words mean that
    // everything collides.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        std::uint32_t& ignored = _ignoredLayers[layer & (Layers::Count - 1)];
        const std::uint32_t bit = LayerMask::Of({other}).bits;
        ignored = collide ? ignored & ~bit : ignored | bit;
    }
    ResyncAll();
}

void Simulation::SetCosmeticLayers(LayerMask layers) {
    // The exchange gives back the old mask, so setting the same layers again costs no resync.
    if (std::exchange(_cosmeticLayers, layers) != layers) {
        ResyncAll();
    }
}

void Simulation::ResyncAll() {
    for (PhysicsWorld* world : Worlds()) {
        for (PhysicsComponent* component : world->Components()) {
            component->RequestSync();
        }
    }
}

// Time in hand and any unfinished step are dropped, so that step is never reported. The layer
// rules stay; `Reset` clears those as well.
void Simulation::StartFreshWorld() {
    for (PhysicsWorld* world : Worlds()) {
        for (PhysicsComponent* survivor : world->Components()) {
            // Survivors have to leave before their world is destroyed below. The request brings
            // them into the new worlds at a later sync.
            survivor->LeaveWorld();
            survivor->RequestSync();
        }
    }
    _world = std::make_unique<PhysicsWorld>();
    _cosmeticWorld = std::make_unique<PhysicsWorld>();
    _accrued = 0;
    _substepsLeft = 0;
    Clock::SetPhysicsStep(DefaultStep);
}

void Simulation::Reset() {
    StartFreshWorld();
    _ignoredLayers = {};
    _cosmeticLayers = {};
    _timings = {};
}

}  // namespace pelto
