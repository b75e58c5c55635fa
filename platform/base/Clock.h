#pragma once

#include <cstdint>

/// Game time and real time, in seconds. Both advance only between frames, by what the main loop says has passed.
namespace pelto::Clock {

/// Game time. It stands still at time scale 0. Inside a physics step it is that of the frame.
float Now();
/// The game time that this frame covers.
float Delta();
/// Monotonic, and blind to the time scale.
float RealNow();
float RealDelta();
int FrameCount();

float TimeScale();
/// Takes effect from the next frame. Negative and non-finite scales count as 0.
void SetTimeScale(float scale);

/// Game time between two calls of `OnPhysicsStep`.
float PhysicsStep();
void SetPhysicsStep(float seconds);

/// The calendar: 100-nanosecond ticks since 1601-01-01 UTC.
std::int64_t UtcTicks();
inline constexpr std::int64_t TicksPerSecond = 10'000'000;
/// Sets the calendar, which from then on follows real time instead of the machine's date.
void UseVirtualCalendar(std::int64_t utcTicks);

/// Begins a frame. Called by the main loop alone.
void Advance(float realSeconds);

}  // namespace pelto::Clock
