#include "app/Game.h"
#include "app/Install.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/input/DeviceInput.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"

int main(int count, char** words) {
    using namespace pelto;
    // Before the save is read: a first start draws the player's ID from these streams.
    SeedRandomFromEntropy();
    if (!Install::Open(std::span(words, count)) || !Window::Open("Pelto")) {
        return 1;
    }
    Audio::OpenDevice();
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
