/*
 * Passes a tap on reload to the game controller, and does nothing when there is none. Taps arrive
 * under the names bound in `DescribeHandlers`, so those names have to match the callers' spelling.
 */
#include "battle_ui/duel/LevelStatsPVPUI.h"

#include "battle/flow/GameController.h"
#include "battle_ui/hud/PlayerRibbonUI.h"
#include "core/Engine.h"

namespace pelto {

void LevelStatsPVPUI::Describe(Fields& fields) {
    fields("youRibbon", youRibbon);
    fields("opponentRibbon", opponentRibbon);
    fields("draw", draw);
}

void LevelStatsPVPUI::DescribeHandlers(Handlers& handlers) {
    handlers("ReloadTapped", [this] { ReloadTapped(); });
    handlers("ContinueTapped", [this] { ContinueTapped(); });
}

void LevelStatsPVPUI::ReloadTapped() {
    if (GameController* controller = Engine::gameController) {
        controller->ReloadLevel();
    }
}

}  // namespace pelto
