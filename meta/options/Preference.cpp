/*
 * Flips an on/off setting by handing its opposite to Set, which saves it.
 */
#include "meta/options/Preference.h"

#include "core/data/state/DataGameState.h"

namespace pelto {

void Preference::Toggle(bool DataStateUI::*setting) {
    Set(setting, !(Engine::GameState().ui.*setting));
}

}  // namespace pelto
