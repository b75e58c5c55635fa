/*
 * Makes the process's OpenGL ES context through SDL, behind either a resizable window on the
 * screen or a hidden one, and holds the counts of the frame. Both ways run through the same
 * creation step, which sets the shared context. Only the second way remembers its window, and by
 * that later calls tell whether a larger one may take its place.
 */
#include "platform/render/gl/Context.h"

#include <SDL.h>

#include <utility>

#include "platform/base/Log.h"

namespace pelto {
namespace {

SDL_GLContext context = nullptr;
SDL_Window* hidden = nullptr;  ///< When the context was made without a display.
Graphics::Statistics statistics;

SDL_Window* Create(const std::string& title, glm::ivec2 size, std::optional<glm::ivec2> corner, Uint32 flags) {
    SDL_Window* window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // SDL reads these attributes when it makes the window and the context, so they must be set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        const glm::ivec2 place = corner.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
        window = SDL_CreateWindow(title.c_str(), place.x, place.y, size.x, size.y, SDL_WINDOW_OPENGL | flags);
    }
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) {
        return window;
    }
    // The error is read before the window is destroyed, as that call may set another.
    Log::Error("OpenGL ES 3.0 is needed and could not be started: ", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
}

}  // namespace

SDL_Window* Context::OpenWindow(const std::string& title, glm::ivec2 size, std::optional<glm::ivec2> corner) {
    return Create(title, size, corner, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

bool Context::Ensure() {
    if (!context) {
        // The video driver is chosen when Create starts the subsystem, so this must come first.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        hidden = Create("", glm::ivec2(1), std::nullopt, SDL_WINDOW_HIDDEN);
    }
    return context != nullptr;
}

bool Context::EnsureHiddenWindow(int width, int height) {
    if (!Ensure()) {
        return false;
    }
    int shownWidth = 0;
    int shownHeight = 0;
    // A 1x1 window asked for 800x600 is replaced; asked for 640x480 next, the 800x600 one stays.
    // Both sides must suffice, so 600x700 would then bring a new window of that size.
    if (!hidden ||
        (SDL_GL_GetDrawableSize(hidden, &shownWidth, &shownHeight), shownWidth >= width && shownHeight >= height)) {
        return true;
    }
    // The context goes over to a larger window of the same kind, and the small one goes.
    SDL_Window* larger = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!larger || SDL_GL_MakeCurrent(larger, context) != 0) {
        Log::Error("A hidden window of ", width, "x", height, " could not be made: ", SDL_GetError());
        SDL_DestroyWindow(larger);
        // The small window still exists, so the context can go back to it.
        SDL_GL_MakeCurrent(hidden, context);
        return false;
    }
    SDL_DestroyWindow(std::exchange(hidden, larger));
    return true;
}

Graphics::Statistics& Context::Statistics() {
    return statistics;
}

void Context::CountDraw(size_t triangles) {
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(triangles);
}

}  // namespace pelto
