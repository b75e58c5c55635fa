/*
 * Prepares the title screen's services, saves, sound and frame rate when it starts, then responds
 * to its buttons. A start tap leads into the first level or to the level selection, depending on
 * the saved flag for the first level's tutorial. Quitting sends the game to the background.
 */
#include "meta/title/WelcomeScreenPanel.h"

#include "core/Consts.h"
#include "core/Engine.h"
#include "core/GameManagers.h"
#include "core/Version.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/quality/QualityManager.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/saves/CloudManager.h"
#include "core/services/GameServices.h"
#include "core/sound/SoundManager.h"
#include "level/scenery/BGDecor.h"
#include "meta/common/LoadingSceneTransition.h"
#include "meta/common/SimpleDialog.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/services/Device.h"
#include "platform/services/RewardedVideo.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float QualityCheckDelay = 1;

}  // namespace

void WelcomeScreenPanel::Describe(Fields& fields) {
    fields("versionText", versionText);
    fields("level", level);
    fields("dialog", dialog);
}

void WelcomeScreenPanel::DescribeHandlers(Handlers& handlers) {
    handlers("StartTapped", [this] { StartTapped(); });
    handlers("QuitGame", [this] { QuitGame(); });
}

void WelcomeScreenPanel::InitLevel() {
    const bool xmas = Engine::GameInfo().settings.xmas;
    // Each decor gets its background type before its animation is enabled.
    for (BGDecor* decor : level->FindAll<BGDecor>()) {
        decor->InitDecor(xmas ? LevelBGType::SnowBG : LevelBGType::IslandsBG);
        decor->EnableAnimation();
    }
}

void WelcomeScreenPanel::OnStart() {
    versionText->SetText(Version);
    // Sign-in is asked for only when needed, so coming back to this screen while signed in does
    // not ask again.
    if (!GameServices::IsSignedIn()) {
        GameServices::Authenticate();
    }
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::welcome_screen, "");
    GameManagers::CheckObject();
    CloudManager::Synchronize();
    SoundManager::UpdateState();
    SoundManager::PlayGameTheme();
    QualityManager::UpdateFramerate();
    CallAfter("CheckQuality", QualityCheckDelay, [this] { CheckQuality(); });
}

void WelcomeScreenPanel::OnApplicationPause(bool paused) {
    RewardedVideo::SetApplicationPaused(paused);
}

void WelcomeScreenPanel::CheckQuality() {
    // Only ever turns antialiasing on. On a lower quality level, or with no main camera, nothing
    // is changed.
    if (Camera* camera = Camera::Main(); camera && Quality::IsHighest()) {
        camera->allowMSAA = true;
    }
}

void WelcomeScreenPanel::StartTapped() {
    // A player who has not been through the first tutorial skips the level selection. The target
    // level is named before the level scene is loaded, so that the name is in place when the scene
    // starts.
    if (!Engine::GameState().ui.tutorialShownLevel1) {
        Engine::SetTargetLevelName(Engine::GameInfo().levels.GetFirstLevelName());
        LoadingSceneTransition::LoadSceneWithTransition(Consts::LevelScene);
        return;
    }
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::level_selection, AnalyticsManager::welcome_screen);
    SoundManager::PlayOneShot(Sounds::click_positive);
    LoadingSceneTransition::LoadSceneWithTransition("LS");
}

void WelcomeScreenPanel::QuitGame() {
    // Hidden first, because the game is not ended: a player who returns would otherwise find the
    // dialog still open.
    dialog->Object().SetActive(false);
    Device::MoveToBackground();
}

}  // namespace pelto
