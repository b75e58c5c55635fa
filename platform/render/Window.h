#pragma once

#include <functional>
#include <string>

#include "platform/math/Math.h"

union SDL_Event;

/// The game's window. Tests and tools never open it; they draw through `Graphics`.
namespace pelto::Window {

/// False, with one line in the log, when there is no display or no OpenGL.
bool Open(const std::string& title, int width = 1280, int height = 720);
void Close();

/// Follows the window's size, Alt+Enter and closing, and hands every other event on.
void PumpEvents(const std::function<void(const SDL_Event&)>& handle);
/// A mouse position, as events give it, in the pixels of `Screen`.
Vec2 ToScreen(int x, int y);

/// Draws the frame and presents it, unless the window shows that very picture already. False when it did not.
bool Show();
/// Shows the frame and waits until the next is due. Gives the real seconds since the last call.
float Present();

}  // namespace pelto::Window
