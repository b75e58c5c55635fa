#include "app/Game.h"
#include "platform/input/DeviceInput.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"

int main() {
    using namespace pelto;
    if (!Window::Open("Pelto")) {
        return 1;
    }
    Game::Configure();
    Game::Start();
    for (float seconds = 0; !Runtime::IsQuitRequested(); seconds = Window::Present()) {
        Window::PumpEvents(HandleDeviceEvent);
        Runtime::Tick(seconds);
    }
    // Leaving is a pause like any other, at which the game saves.
    Runtime::SetPaused(true);
    Window::Close();
}
