/*
 * Counts down delayed calls and waiting routines, and runs those whose wait is over. Both live in
 * one shared state, and what they run may add or cancel entries while RunCalls or RunRoutines is
 * walking over them. So cancelling merely empties the owner, and dead entries are erased before or
 * after the walk, never during it.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <deque>
#include <list>

#include "platform/base/Clock.h"
#include "platform/base/Resettable.h"

namespace pelto {
namespace {

/// Seconds. Keeps rounding from costing a call one more frame.
constexpr float Tolerance = 1e-5f;

/// Cancelling empties the owner; the entry itself is removed between walks.
struct DelayedCall {
    EntityId owner;
    float secondsLeft;
    int frameAdded;
    std::optional<float> interval;
    // A view, not a copy: the text must outlive the entry, as a literal does.
    std::string_view name;
    std::function<void()> call;
};

struct RunningRoutine {
    EntityId owner;
    int frameAdded;
    Routine routine;
};

struct SchedulerState {
    std::deque<DelayedCall> calls;
    // A list, since a routine may start another during the walk, and push_back on a deque would
    // invalidate the walk's iterators.
    std::list<RunningRoutine> routines;
    std::vector<DelayedCall*> due;
};
Resettable<SchedulerState> state;

}  // namespace

void Scheduler::Call(EntityId owner, std::string_view name, float seconds, std::optional<float> interval,
                     std::function<void()> call) {
    state->calls.push_back({owner, seconds, Clock::FrameCount(), interval, name, std::move(call)});
}

void Scheduler::Cancel(EntityId owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : state->calls) {
        if (call.owner == owner && (!name || call.name == *name)) {
            call.owner = {};
        }
    }
}

bool Scheduler::IsPending(EntityId owner, std::string_view name) {
    return std::ranges::any_of(state->calls,
                               [&](const DelayedCall& call) { return call.owner == owner && call.name == name; });
}

void Scheduler::RunCalls() {
    std::erase_if(state->calls, [](const DelayedCall& call) { return !call.owner.IsAlive(); });
    const int frame = Clock::FrameCount();
    const float delta = Clock::Delta();
    std::vector<DelayedCall*>& due = state->due;
    due.clear();
    for (DelayedCall& call : state->calls) {
        call.secondsLeft -= call.frameAdded == frame ? 0 : delta;
        if (call.secondsLeft <= Tolerance) {
            due.push_back(&call);
        }
    }
    std::ranges::stable_sort(due, {}, &DelayedCall::secondsLeft);
    for (DelayedCall* call : due) {
        if (!call->owner.IsAlive()) {
            continue;
        }
        if (call->interval) {
            // Keeps the overshoot, so the rate holds: an interval of 0.5 s that ran 0.02 s late
            // has 0.48 s left. The floor lies above Tolerance, so missed repeats are dropped and a
            // frame with zero delta doesn't repeat the call.
            call->secondsLeft = std::max(call->secondsLeft + *call->interval, 2 * Tolerance);
        } else {
            // Emptied first, so that this entry no longer counts as pending inside its own call.
            call->owner = {};
        }
        call->call();
    }
}

void Scheduler::Start(EntityId owner, Routine routine) {
    state->routines.push_back({owner, Clock::FrameCount(), std::move(routine)});
    // Runs up to the first wait before Start returns; `frameAdded` then keeps RunRoutines from
    // advancing it again in this frame.
    state->routines.back().routine.Advance();
}

void Scheduler::StopRoutines(EntityId owner) {
    for (RunningRoutine& running : state->routines) {
        if (running.owner == owner) {
            running.owner = {};
        }
    }
}

void Scheduler::RunRoutines() {
    for (RunningRoutine& running : state->routines) {
        if (running.owner.IsAlive() && running.frameAdded != Clock::FrameCount()) {
            running.routine.Advance();
        }
    }
    state->routines.remove_if(
        [](const RunningRoutine& running) { return !running.owner.IsAlive() || running.routine.IsDone(); });
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void Routine::Advance() {
    promise_type& wait = _handle.promise();
    wait.secondsLeft -= wait.realTime ? Clock::RealDelta() : Clock::Delta();
    // Resuming a finished coroutine is undefined, hence the first test.
    if (!IsDone() && wait.secondsLeft <= Tolerance) {
        _handle.resume();
    }
}

}  // namespace pelto
