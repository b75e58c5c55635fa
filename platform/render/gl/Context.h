#pragma once

#include <optional>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Graphics.h"

struct SDL_Window;

/// The one OpenGL context. Once made it lasts as long as the process.
namespace pelto::Context {

/// Makes it, with a window on the screen of that size, its top left corner there or, with none, in the display's
/// middle. Null, with one line in the log, on failure.
SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size, std::optional<glm::ivec2> corner);
/// Makes it without any display, unless there is one already. False, with one line in the log, on failure.
bool Ensure();
/// Without a display, gives the context a hidden window whose buffer holds at least that many pixels, so that a frame
/// drawn to the window can be read back from it. A context with a window on the screen keeps it.
bool EnsureHiddenWindow(int width, int height);

/// The counts of the frame being drawn.
Graphics::Statistics& Statistics();
void CountDraw(size_t triangles);

}  // namespace pelto::Context
