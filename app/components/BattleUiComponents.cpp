/*
 * Registers the component types of the battle's interface, from the ammo buttons and score bars to
 * the result panels, stories and tutorials. It holds no state of its own: each line passes one
 * class and its name to ComponentTypes.
 */
#include "app/components/Components.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoIcons.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/duel/LevelStartPVPUI.h"
#include "battle_ui/duel/LevelStatsPVPUI.h"
#include "battle_ui/duel/OpponentScoreBar.h"
#include "battle_ui/hud/GiftBox.h"
#include "battle_ui/hud/GiftBoxBar.h"
#include "battle_ui/hud/GoalBar.h"
#include "battle_ui/hud/HSMarkPosition.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/hud/PlayerRibbonUI.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/hud/SublevelProgress.h"
#include "battle_ui/pause/PauseMenuPanel.h"
#include "battle_ui/results/LevelFinishedPanel.h"
#include "battle_ui/results/LevelUpPanel.h"
#include "battle_ui/results/PlayOnPanel.h"
#include "battle_ui/results/RetryPanel.h"
#include "battle_ui/results/VictoryPanelUI.h"
#include "battle_ui/results/VictoryRewardsSubpanel.h"
#include "battle_ui/start/GoalRow.h"
#include "battle_ui/start/LevelStartPanel.h"
#include "battle_ui/start/LevelStartScrollUI.h"
#include "battle_ui/stories/FloatingHead.h"
#include "battle_ui/stories/OpeningScroll.h"
#include "battle_ui/stories/StoryController.h"
#include "battle_ui/stories/TalkingHeadController.h"
#include "battle_ui/tutorials/Level1TutorialController.h"
#include "battle_ui/tutorials/LevelBoostTutorialController.h"
#include "battle_ui/tutorials/LevelScoreTutorialController.h"
#include "battle_ui/tutorials/LevelSuperShotTutorialController.h"
#include "battle_ui/tutorials/LevelTutorialController.h"
#include "battle_ui/tutorials/SimpleTutorial.h"
#include "battle_ui/widgets/BlackStripesController.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "battle_ui/widgets/SwitchSpriteButton.h"

namespace pelto {

// A new component in this group takes two edits, an include above and a line here. Without the
// line the class still compiles, but nothing here makes its name known to templates.
void RegisterBattleUiComponents() {
    PELTO_COMPONENT(SwitchSpriteButton);
    PELTO_COMPONENT(BlackStripesController);
    PELTO_COMPONENT(SlidingPanel);
    PELTO_COMPONENT(PauseMenuPanel);
    PELTO_COMPONENT(PlayerRibbonUI);
    PELTO_COMPONENT(SublevelProgress);
    PELTO_COMPONENT(FloatingHead);
    PELTO_COMPONENT(OpeningScroll);
    PELTO_COMPONENT(StoryController);
    PELTO_COMPONENT(TalkingHeadController);
    // The tutorials are registered one by one under their own class names. A line for
    // LevelTutorialController does not cover the more specific names beside it.
    PELTO_COMPONENT(Level1TutorialController);
    PELTO_COMPONENT(LevelBoostTutorialController);
    PELTO_COMPONENT(LevelScoreTutorialController);
    PELTO_COMPONENT(LevelSuperShotTutorialController);
    PELTO_COMPONENT(LevelTutorialController);
    PELTO_COMPONENT(HSMarkPosition);
    PELTO_COMPONENT(GoalBar);
    // GiftBox and GiftBoxBar are two separate names, as are GoalBar and GoalRow; a template has to
    // use the exact one.
    PELTO_COMPONENT(GiftBox);
    PELTO_COMPONENT(GiftBoxBar);
    PELTO_COMPONENT(ScoreBar);
    PELTO_COMPONENT(PlayWindowUI);
    PELTO_COMPONENT(AmmoIcons);
    PELTO_COMPONENT(AmmoButton);
    PELTO_COMPONENT(AmmoPanel);
    PELTO_COMPONENT(GameUIController);
    PELTO_COMPONENT(LootSpawner);
    PELTO_COMPONENT(GoalRow);
    PELTO_COMPONENT(LevelStartScrollUI);
    PELTO_COMPONENT(SimpleTutorial);
    // This is the battle's own start panel. The map has another, LSLevelStartPanel, which is
    // registered with the meta components.
    PELTO_COMPONENT(LevelStartPanel);
    PELTO_COMPONENT(VictoryPanelUI);
    PELTO_COMPONENT(VictoryRewardsSubpanel);
    PELTO_COMPONENT(RetryPanel);
    PELTO_COMPONENT(PlayOnPanel);
    PELTO_COMPONENT(LevelFinishedPanel);
    PELTO_COMPONENT(LevelUpPanel);
    // The panels and the score bar for duels are registered unconditionally, whether or not a duel
    // is ever played.
    PELTO_COMPONENT(LevelStartPVPUI);
    PELTO_COMPONENT(LevelStatsPVPUI);
    PELTO_COMPONENT(OpponentScoreBar);
}

}  // namespace pelto
