/*
 * Registers the component types used outside the battle: the title screen, the map, the shop,
 * chests, options, ranks, reports and shared dialogs. It is the last group that Game::Configure
 * registers, after which main can go on to ask for the first scene.
 */
#include "app/components/Components.h"
#include "meta/chests/ChestAnimation.h"
#include "meta/chests/ChestIcons.h"
#include "meta/chests/ChestStatusPanel.h"
#include "meta/chests/ChestTimerUI.h"
#include "meta/chests/FreeChestButton.h"
#include "meta/chests/OpeningChestPanel.h"
#include "meta/common/LoadingSceneTransition.h"
#include "meta/common/SaveFailureNotice.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "meta/map/LSAndroidEscHandler.h"
#include "meta/map/LSEventManager.h"
#include "meta/map/LSLevelStartPanel.h"
#include "meta/map/LSLootTweener.h"
#include "meta/map/LSRotatingMill.h"
#include "meta/map/LSTooltips.h"
#include "meta/map/LSTutorials.h"
#include "meta/map/LSUIButtons.h"
#include "meta/map/camera/LSCamera.h"
#include "meta/map/camera/LSCameraController.h"
#include "meta/map/camera/LSTouchController.h"
#include "meta/map/levels/ChallengeMedal.h"
#include "meta/map/levels/CrushableButton.h"
#include "meta/map/levels/LSLevelButton.h"
#include "meta/map/levels/LSLevelButtons.h"
#include "meta/options/CreditsPanel.h"
#include "meta/options/GraphicsPanel.h"
#include "meta/options/OnOffButton.h"
#include "meta/options/OptionsPanel.h"
#include "meta/options/SoundOnOffButton.h"
#include "meta/options/StatsCrown.h"
#include "meta/options/StatsPanel.h"
#include "meta/rank/PlayerRankWidget.h"
#include "meta/rank/UITimer.h"
#include "meta/reports/DailyQuestRewards.h"
#include "meta/reports/LSPVPButton.h"
#include "meta/reports/PVPReportPanel.h"
#include "meta/reports/PVPReportRow.h"
#include "meta/screens/CameraTweener.h"
#include "meta/screens/GlideUIScrollRect.h"
#include "meta/screens/MapCamera.h"
#include "meta/screens/ScreenManager.h"
#include "meta/screens/ScreenState.h"
#include "meta/screens/TopUIController.h"
#include "meta/screens/TouchScrollRect.h"
#include "meta/shop/BlueprintCard.h"
#include "meta/shop/BlueprintUpgradeCard.h"
#include "meta/shop/PiggyBankPanel.h"
#include "meta/shop/ResourceWidget.h"
#include "meta/shop/ShopBoostsPanel.h"
#include "meta/shop/ShopCoinsPanel.h"
#include "meta/shop/ShopProductCard.h"
#include "meta/shop/ShopWindow.h"
#include "meta/shop/UpgradesPanel.h"
#include "meta/title/WelcomeAndroidEscHandler.h"
#include "meta/title/WelcomeScreenPanel.h"

namespace pelto {

// As in the other groups, the macro receives the class name without its namespace. Its spelling
// becomes the registered name, so writing pelto:: in front of one would register a different name
// for the same class.
void RegisterMetaComponents() {
    PELTO_COMPONENT(CameraTweener);
    PELTO_COMPONENT(TopUIController);
    PELTO_COMPONENT(ScreenManager);
    PELTO_COMPONENT(ScreenState);
    PELTO_COMPONENT(TouchScrollRect);
    // The title screen and the map each have an Escape handler of their own; the map's is
    // LSAndroidEscHandler, further down.
    PELTO_COMPONENT(WelcomeAndroidEscHandler);
    PELTO_COMPONENT(WelcomeScreenPanel);
    PELTO_COMPONENT(LoadingSceneTransition);
    PELTO_COMPONENT(SaveFailureNotice);
    PELTO_COMPONENT(SimpleDialog);
    PELTO_COMPONENT(ResourceWidget);
    PELTO_COMPONENT(ShopWindow);
    PELTO_COMPONENT(ShopBoostsPanel);
    PELTO_COMPONENT(ShopCoinsPanel);
    PELTO_COMPONENT(ShopProductCard);
    PELTO_COMPONENT(UpgradesPanel);
    // BlueprintUpgradeCard and BlueprintCard are separate types, so a template must give the exact
    // name of the card it holds.
    PELTO_COMPONENT(BlueprintUpgradeCard);
    PELTO_COMPONENT(BlueprintCard);
    PELTO_COMPONENT(PiggyBankPanel);
    PELTO_COMPONENT(ChestIcons);
    PELTO_COMPONENT(ChestAnimation);
    PELTO_COMPONENT(OpeningChestPanel);
    PELTO_COMPONENT(ChestTimerUI);
    PELTO_COMPONENT(ChestStatusPanel);
    PELTO_COMPONENT(FreeChestButton);
    PELTO_COMPONENT(LS);
    PELTO_COMPONENT(LSRotatingMill);
    PELTO_COMPONENT(LSCamera);
    // Not to be confused with CameraController, which moves the camera in battle and is registered
    // with the battle's components. The two have different names, so both can be registered side
    // by side.
    PELTO_COMPONENT(LSCameraController);
    PELTO_COMPONENT(LSTouchController);
    PELTO_COMPONENT(LSLevelButton);
    PELTO_COMPONENT(LSLevelButtons);
    PELTO_COMPONENT(ChallengeMedal);
    PELTO_COMPONENT(LSUIButtons);
    PELTO_COMPONENT(LSEventManager);
    PELTO_COMPONENT(LSAndroidEscHandler);
    PELTO_COMPONENT(LSLevelStartPanel);
    PELTO_COMPONENT(LSLootTweener);
    PELTO_COMPONENT(LSTutorials);
    PELTO_COMPONENT(LSTooltips);
    PELTO_COMPONENT(LSPVPButton);
    PELTO_COMPONENT(PVPReportRow);
    PELTO_COMPONENT(PVPReportPanel);
    PELTO_COMPONENT(DailyQuestRewards);
    // OnOffButton and SoundOnOffButton are registered independently; neither name stands for the
    // other.
    PELTO_COMPONENT(OnOffButton);
    PELTO_COMPONENT(SoundOnOffButton);
    PELTO_COMPONENT(OptionsPanel);
    PELTO_COMPONENT(CreditsPanel);
    PELTO_COMPONENT(GraphicsPanel);
    PELTO_COMPONENT(StatsPanel);
    PELTO_COMPONENT(StatsCrown);
    PELTO_COMPONENT(PlayerRankWidget);
    PELTO_COMPONENT(UITimer);
    PELTO_COMPONENT(CrushableButton);
    PELTO_COMPONENT(MapCamera);
    PELTO_COMPONENT(GlideUIScrollRect);
}

}  // namespace pelto
