#pragma once

#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "core/Engine.h"

namespace pelto {

/// The battle's heads-up display. It is null for the rest of the frame in which a battle is cleared.
inline PlayWindowUI* PlayWindow() {
    return Engine::gameUIController ? Engine::gameUIController->playWindow.Get() : nullptr;
}

}  // namespace pelto
