#pragma once

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateUI.h"

namespace pelto {

namespace Preference {  /// Changes one of the player's settings and saves it.
template <class T>
void Set(T DataStateUI::*setting, T value) {
    DataStateUI& ui = Engine::GameState().ui;
    ui.*setting = value;
    ui.SetDirty();
    ui.Synchronize();
}

void Toggle(bool DataStateUI::*setting);
}  // namespace Preference

}  // namespace pelto
