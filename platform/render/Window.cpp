#include "platform/render/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/base/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/FrameRenderer.h"
#include "platform/runtime/Runtime.h"

namespace pelto {
namespace {

using Time = std::chrono::steady_clock;

constexpr glm::ivec2 SmallestSize{480, 320};
constexpr glm::ivec2 LargestFirstSize{1280, 720};
/// The first window's shape, as width and height steps: a 16:9 window is a whole number of these.
constexpr glm::ivec2 Widescreen{16, 9};
/// Pixels left round the first window for the frame that a desktop draws round it, which SDL tells only once the window
/// is on the screen: an edge of half the width on either side and below, and a title bar of the rest of the height.
constexpr glm::ivec2 FrameRoom{16, 48};
/// The wait ends this early, so that it never makes a frame miss the display's refresh.
constexpr auto WakeMargin = std::chrono::milliseconds(2);

SDL_Window* window = nullptr;
bool offscreen = false;
Time::time_point lastFrame;
Time::time_point nextFrame;

/// A window's size, and its top left corner or none for the display's middle.
using Place = std::pair<glm::ivec2, std::optional<glm::ivec2>>;

/// Where the first window goes: as large as fits in the display's usable area with its frame, up to the largest first
/// size, in the middle of that area. With the area unknown, at the largest size in the display's middle.
Place FirstPlace() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return {LargestFirstSize, std::nullopt};
    }
    const glm::ivec2 room = glm::ivec2(usable.w, usable.h) - FrameRoom;
    const int width = std::max(std::min({LargestFirstSize.x, room.x, room.y * Widescreen.x / Widescreen.y}), 0);
    const glm::ivec2 size = width / Widescreen.x * Widescreen;
    const glm::ivec2 edge(FrameRoom.x / 2, FrameRoom.y - FrameRoom.x / 2);
    return {size, glm::ivec2(usable.x, usable.y) + (glm::ivec2(usable.w, usable.h) - size - FrameRoom) / 2 + edge};
}

void FollowSize() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels.x, pixels.y);
}

bool IsFullscreenKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    return event.type == SDL_KEYDOWN && !event.key.repeat && (key.mod & KMOD_ALT) &&
           (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER);
}

/// Whether the window may have lost what it showed, which a frame that is not presented would not restore.
bool LosesPicture(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) {
        return false;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return true;
        default:
            return false;
    }
}

/// Presenting to no display does nothing, where a display takes the whole frame away, and a frame that is never taken
/// may never be drawn in full. Reading it back stands in for that, so that the window costs what it would on a display.
void TakeOffscreenFrame() {
    static std::vector<std::uint8_t> pixels;
    pixels.resize(4 * static_cast<std::size_t>(Screen::Width()) * static_cast<std::size_t>(Screen::Height()));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, Screen::Width(), Screen::Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void ToggleFullscreen() {
    const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WaitForNextFrame() {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Quality::TargetFrameRate();
    nextFrame = std::max(nextFrame + period, Time::now());
    std::this_thread::sleep_until(nextFrame - WakeMargin);
}

bool Opened(SDL_Window* opened) {
    window = opened;
    if (!window) {
        return false;
    }
    // Without a display, SDL would quietly play the game where nobody can see it.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        Log::Error("There is no display to open a window on");
        return false;
    }
    offscreen = SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
    // A script may ask for a smaller window than a player could drag it to, and it must have just that.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_SetWindowMinimumSize(window, std::min(width, SmallestSize.x), std::min(height, SmallestSize.y));
    SDL_GL_SetSwapInterval(1);
    FollowSize();
    FrameRenderer::Instance();
    lastFrame = nextFrame = Time::now();
    return true;
}

}  // namespace

bool Window::Open(const std::string& title) {
    // The display is measured before the context's window opens it for good; a failure is the context's to tell.
    const bool measured = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const auto [size, corner] = measured ? FirstPlace() : Place(LargestFirstSize, std::nullopt);
    const bool opened = Opened(Context::OpenWindow(title, size, corner));
    if (measured) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return opened;
}

bool Window::Open(const std::string& title, glm::ivec2 size) {
    return Opened(Context::OpenWindow(title, size, std::nullopt));
}

void Window::Close() {
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents(const std::function<void(const SDL_Event&)>& handle) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Runtime::RequestQuit();
        } else if (IsFullscreenKey(event)) {
            ToggleFullscreen();
        } else {
            if (LosesPicture(event)) {
                FrameRenderer::Instance().ForgetWindow();
            }
            handle(event);
        }
    }
    FollowSize();
}

void Window::Resize(glm::ivec2 size) {
    SDL_SetWindowSize(window, size.x, size.y);
    FollowSize();
}

Vec2 Window::ToScreen(int x, int y) {
    glm::ivec2 points = Screen::Size();
    if (window) {
        SDL_GetWindowSize(window, &points.x, &points.y);
    }
    return Vec2(x, points.y - y) / Vec2(points) * Screen::Size();
}

void Window::Tell(const std::string& title, const std::string& words) {
    // A box asked for without a display would go to one named in the environment all the same, where nobody waits.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && (driver == std::string_view("offscreen") || driver == std::string_view("dummy"))) {
        return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), words.c_str(), window);
}

bool Window::Show() {
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED || !FrameRenderer::Instance().DrawToWindow()) {
        return false;
    }
    SDL_GL_SwapWindow(window);
    if (offscreen) {
        TakeOffscreenFrame();
    }
    return true;
}

float Window::Present() {
    // A frame laid from a popup's picture, or not drawn at all, costs next to nothing on any machine.
    const bool camerasDrawn = Show() && !Graphics::LastFrame().keptBackdrop;
    // The quality is judged on what the frame cost, not on its wait for its turn: at a target rate below the display's,
    // every frame would read as long as the target's period, and a level once lost would never find room to come back.
    const float cost = std::chrono::duration<float>(Time::now() - lastFrame).count();
    WaitForNextFrame();
    const Time::time_point previous = std::exchange(lastFrame, Time::now());
    const float seconds = std::chrono::duration<float>(lastFrame - previous).count();
    // A desktop may throttle a window in the background, which says nothing of the machine.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) {
        Quality::NoteFrame({.cost = cost, .seconds = seconds, .camerasDrawn = camerasDrawn});
    }
    return seconds;
}

}  // namespace pelto
