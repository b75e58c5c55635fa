#pragma once

/// The platform as a whole, as the main loop, the script runner and tests drive it.
namespace pelto::Runtime {

/// Plays one frame that covers so much real time. It draws nothing.
void Tick(float realSeconds);
/// Tells every running component that the player has left or come back.
void SetPaused(bool paused);

void RequestQuit();
bool IsQuitRequested();

/// Destroys every object and brings all process-wide state back to that of a fresh start.
void Reset();

}  // namespace pelto::Runtime
