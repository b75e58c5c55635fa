#pragma once

#include <string>

#include "platform/render/Graphics.h"

struct SDL_Window;

/// The one OpenGL context. Once made it lasts as long as the process.
namespace pelto::Context {

/// Makes it, with a window on the screen. Null, with one line in the log, on failure.
SDL_Window* OpenWindow(const std::string& title, int width, int height);
/// Makes it without any display, unless there is one already. False, with one line in the log, on failure.
bool Ensure();

/// The counts of the frame being drawn.
Graphics::Statistics& Statistics();
void CountDraw(size_t triangles);

}  // namespace pelto::Context
