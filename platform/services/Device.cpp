/*
 * Answers questions about the machine from the settings, the environment and SDL. The wish to stay
 * awake is kept in shared state, so SDL is called only when it changes. Both folder lookups follow
 * one rule for finding the user's base folder.
 */
#include "platform/services/Device.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "platform/base/Resettable.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

struct DeviceState {
    bool keptAwake = false;
};
Resettable<DeviceState> state;

/// By the XDG rules, under which a relative path counts as none.
fs::path UserFolder(const char* variable, const char* underHome) {
    // An unset or relative variable falls through to the home folder: with XDG_DATA_HOME=data and
    // HOME=/home/u, the data folder of "game" is /home/u/.local/share/game.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) {
        return folder;
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory.
    return fs::path(home ? home : ".") / underHome;
}

}  // namespace

bool Device::IsNetworkReachable() {
    return !Settings::Current().offline;
}

void Device::SetKeepAwake(bool awake) {
    // The exchange stores the new wish and yields the old one, so a repeated call ends here.
    if (std::exchange(state->keptAwake, awake) == awake) {
        return;
    }
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool Device::IsKeptAwake() {
    return state->keptAwake;
}

void Device::MoveToBackground() {
    Runtime::RequestQuit();
}

fs::path Device::DataFolder(std::string_view program) {
    return UserFolder("XDG_DATA_HOME", ".local/share") / program;
}

fs::path Device::ConfigFolder(std::string_view program) {
    return UserFolder("XDG_CONFIG_HOME", ".config") / program;
}

}  // namespace pelto
