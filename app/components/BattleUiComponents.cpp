#include "app/components/Components.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoIcons.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/GiftBox.h"
#include "battle_ui/hud/GiftBoxBar.h"
#include "battle_ui/hud/GoalBar.h"
#include "battle_ui/hud/HSMarkPosition.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/hud/PlayerRibbonUI.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/hud/SublevelProgress.h"
#include "battle_ui/pause/PauseMenuPanel.h"
#include "battle_ui/widgets/BlackStripesController.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "battle_ui/widgets/SwitchSpriteButton.h"

namespace pelto {

void RegisterBattleUiComponents() {
    PELTO_COMPONENT(SwitchSpriteButton);
    PELTO_COMPONENT(BlackStripesController);
    PELTO_COMPONENT(SlidingPanel);
    PELTO_COMPONENT(PauseMenuPanel);
    PELTO_COMPONENT(PlayerRibbonUI);
    PELTO_COMPONENT(SublevelProgress);
    PELTO_COMPONENT(HSMarkPosition);
    PELTO_COMPONENT(GoalBar);
    PELTO_COMPONENT(GiftBox);
    PELTO_COMPONENT(GiftBoxBar);
    PELTO_COMPONENT(ScoreBar);
    PELTO_COMPONENT(PlayWindowUI);
    PELTO_COMPONENT(AmmoIcons);
    PELTO_COMPONENT(AmmoButton);
    PELTO_COMPONENT(AmmoPanel);
    PELTO_COMPONENT(GameUIController);
}

}  // namespace pelto
