/*
 * Keeps game time, real time and a calendar in one resettable state. `Advance` moves both times
 * once a frame, and the getters just read what it left, so time stands still within a frame. The
 * calendar follows the machine until `UseVirtualCalendar` ties it to real time.
 */
#include "platform/base/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "platform/base/ClockRewind.h"
#include "platform/base/Resettable.h"

namespace pelto::Clock {
namespace {

constexpr std::int64_t TicksBefore1970 = 116'444'736'000'000'000;
/// Seconds. A shorter step would take more steps a frame than any machine can give.
constexpr float ShortestPhysicsStep = 0.001f;

struct ClockState {
    // Summed as doubles, since a float past 16384 seconds moves in steps of about 2 ms.
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float timeScale = 1;
    float physicsStep = 0.02f;
    int frame = 0;
    std::optional<std::int64_t> calendarAtStart;
};
Resettable<ClockState> state;

std::int64_t TicksSinceStart() {
    return static_cast<std::int64_t>(state->realNow * TicksPerSecond);
}

}  // namespace

float Now() {
    return static_cast<float>(state->now);
}

float Delta() {
    return state->delta;
}

float RealNow() {
    return static_cast<float>(state->realNow);
}

float RealDelta() {
    return state->realDelta;
}

int FrameCount() {
    return state->frame;
}

float TimeScale() {
    return state->timeScale;
}

void SetTimeScale(float scale) {
    state->timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
}

float PhysicsStep() {
    return state->physicsStep;
}

void SetPhysicsStep(float seconds) {
    // Written this way round, the comparison also turns NaN into the shortest step.
    state->physicsStep = seconds > ShortestPhysicsStep ? seconds : ShortestPhysicsStep;
}

std::int64_t UtcTicks() {
    if (state->calendarAtStart) {
        return *state->calendarAtStart + TicksSinceStart();
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    return TicksBefore1970 + duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void UseVirtualCalendar(std::int64_t utcTicks) {
    // Stores what the calendar would have read at real time 0. Set 5 seconds in, it is 50,000,000
    // ticks less than `utcTicks`, and `UtcTicks` adds them back.
    state->calendarAtStart = utcTicks - TicksSinceStart();
}

void Rewind() {
    if (state->calendarAtStart) {
        // Must come before `realNow` is cleared, or the calendar would jump back by the time that
        // has passed.
        state->calendarAtStart = UtcTicks();
    }
    state->now = 0;
    state->realNow = 0;
}

void Advance(float realSeconds) {
    ClockState& clock = *state;
    clock.realDelta = realSeconds;
    clock.delta = realSeconds * clock.timeScale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace pelto::Clock
