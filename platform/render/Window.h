#pragma once

#include <functional>
#include <string>

#include "platform/math/Math.h"

union SDL_Event;

/// The game's window. Tests draw through `Graphics` without it; the script runner opens it when asked to.
namespace pelto::Window {

/// Opens the first window as large as the display's usable area allows, at 16:9 and at most 1280x720, in its middle.
/// False, with one line in the log, when there is no display or no OpenGL.
bool Open(const std::string& title);
/// At exactly that size, whatever the display, as a script or a measurement that must be repeatable asks for it.
bool Open(const std::string& title, glm::ivec2 size);
void Close();
/// Gives the open window another size, as a player dragging its edge would.
void Resize(glm::ivec2 size);

/// Follows the window's size, Alt+Enter and closing, and hands every other event on.
void PumpEvents(const std::function<void(const SDL_Event&)>& handle);
/// A mouse position, as events give it, in the pixels of `Screen`.
Vec2 ToScreen(int x, int y);

/// Shows the words in a box of their own, which the person closes, for a game that cannot start: it needs no window
/// open. With no display to show it on, as under the offscreen driver, it returns at once.
void Tell(const std::string& title, const std::string& words);

/// Draws the frame and presents it, unless the window shows that very picture already. False when it did not.
bool Show();
/// Shows the frame and waits until the next is due. Gives the real seconds since the last call.
float Present();

}  // namespace pelto::Window
