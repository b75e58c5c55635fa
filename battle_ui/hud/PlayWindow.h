#pragma once

#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "core/Engine.h"

namespace pelto {

/// The battle's heads-up display. Only while `Engine` holds a battle.
inline PlayWindowUI& PlayWindow() {
    return *Engine::gameUIController->playWindow;
}

}  // namespace pelto
