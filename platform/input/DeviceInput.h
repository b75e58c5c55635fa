#pragma once

union SDL_Event;

namespace pelto {

/// Turns an event of the window into input: the mouse is a finger, its wheel a pinch, Esc the back key, and losing the
/// focus a pause.
void HandleDeviceEvent(const SDL_Event& event);

}  // namespace pelto
