/*
 * Stops, resumes and ends a battle. `PauseGame` and `ResumeGame` switch time, sound and touch,
 * while `PausingLogic` and `ResumeLogic` wrap them with the pause menu. A restart, a return to the
 * map and a step to the next scene each run `Clear` before they ask for a scene, so what must
 * outlive it is read beforehand or kept in static members. `PlayOn` stays in the scene and takes
 * back the flags that ended the battle.
 */
#include <algorithm>
#include <array>

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "level/Level.h"
#include "level/sublevels/LevelBuildUp.h"
#include "meta/common/LoadingSceneTransition.h"
#include "platform/render/Camera.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

constexpr const char* MapScene = "LS";
/// The scenes in the order that the game ships them.
constexpr std::array<const char*, 4> BuildScenes = {"WelcomeScreen", "LS", "Level", "LoadingScene"};
// A limit rather than a test for zero: the 0 set by `PauseGame` counts as stopped, while slow
// motion at 0.01 or more does not.
constexpr float StoppedTimeScale = 0.01f;
/// Seconds. It keeps the tap that closes the pause menu from firing.
constexpr float MenuFiringDelay = 0.1f;

// `PausingLogic` and `ResumeLogic` dereference these without further checks, so both turn back
// here if one of them is absent.
bool CanUsePauseMenu() {
    return Engine::camera && Engine::camera->ParticleCamera() && Engine::touchController && Engine::gameController &&
           Engine::gameUIController;
}

}  // namespace

void GameController::Clear() {
    for (LevelBuildUp* buildUp : Scene::FindAll<LevelBuildUp>()) {
        if (buildUp->IsWorking()) {
            buildUp->CancelBuildUp();
        }
    }
    Engine::VideoBoost = false;
    Engine::double_score = false;
    SoundManager::StopAmbiance();
    SoundManager::StopAllLoops();
    // The result logic is reached through `Engine::gameController`, so this has to come before
    // `Engine::Clear`. Without a controller the lookup gives null and the step is skipped.
    if (LevelResultLogic* logic = Engine::gameController ? Engine::gameController->levelResultLogic() : nullptr) {
        logic->StopCheckingSteadyScene();
    }
    Engine::Clear();
}

bool GameController::IsPaused() {
    return Clock::TimeScale() < StoppedTimeScale;
}

void GameController::ResetSoundLoops() {
    SoundManager::PlayFire(false);
}

// Only the way out of the application is handled. Coming back leaves the menu open, and the player
// resumes the battle from there.
void GameController::OnApplicationPause(bool paused) {
    if (paused && !IsPaused() && !Engine::IsPaused() && !Engine::GameCompleted() && !IsTutorialActive()) {
        PausingLogic();
    }
}

void GameController::ReloadLevel() {
    AnalyticsManager::ReportLevelRestart();
    // Read before `Clear` and written back after it, so that a battle against a recording restarts
    // as one.
    const bool pvp = Engine::PVPMode();
    SoundManager::StopTweens();
    Clear();
    Engine::SetPVPMode(pvp);
    // The flag is static and so outlives this controller. `InitCurrentSublevel` lowers it once the
    // first castle is placed.
    reloading_current_level = true;
    Scene::Load(Scene::Name());
}

void GameController::ExitLevel() {
    AnalyticsManager::ReportLevelExit();
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::level_selection, AnalyticsManager::level);
    LeaveForMap();
}

// Unlike a restart, this also drops the level text and the restart flag, since both are static and
// would otherwise carry over into the next battle.
void GameController::LeaveForMap() {
    Clear();
    reloading_current_level = false;
    SetLevelText({});
    SoundManager::UpdateState();
    StartRoutine(LoadMap());
}

void GameController::GotoNextLevel() {
    Clear();
    const auto current = std::ranges::find(BuildScenes, Scene::Name());
    std::ptrdiff_t next = current == BuildScenes.end() ? -1 : current - BuildScenes.begin() + 1;
    // From "Level", at index 2, `next` is 3 and "LoadingScene" is loaded. From the last entry it
    // would be 4, past the end, and an unlisted scene gives -1; both become 1, the map.
    if (next <= 0 || next >= std::ssize(BuildScenes)) {
        next = 1;
    }
    Scene::Load(BuildScenes.at(static_cast<std::size_t>(next)));
}

Routine GameController::LoadMap() {
    // A level that is refused turns back while the change of scene that brought it is still under way.
    while (LoadingSceneTransition::IsUnderWay()) {
        co_await NextFrame();
    }
    LoadingSceneTransition::LoadSceneWithTransition(MapScene);
}

// Needs `Engine::touchController`. `PausingLogic` has checked it by then; other callers must see
// to it themselves.
void GameController::PauseGame() {
    Clock::SetTimeScale(0);
    SoundManager::UpdateState();
    Engine::touchController->SetDisabled(true);
}

void GameController::ResumeGame() {
    Engine::ResetTimeScale();
    SoundManager::UpdateState();
    Engine::touchController->SetDisabled(false);
}

void GameController::PausingLogic() {
    if (!CanUsePauseMenu()) {
        return;
    }
    // The particle camera stays off for as long as the menu is open; `ResumeLogic` turns it on
    // again.
    Engine::camera->ParticleCamera()->Object().SetActive(false);
    Engine::touchController->SetFiringDelay(MenuFiringDelay);
    Engine::touchController->RestoreAutoLockToSystem();
    PauseGame();
    Engine::gameUIController->ShowPauseMenu(true);
}

void GameController::ResumeLogic() {
    if (!CanUsePauseMenu()) {
        return;
    }
    Engine::camera->ParticleCamera()->Object().SetActive(true);
    Engine::touchController->SetFiringDelay(MenuFiringDelay);
    Engine::touchController->ResetAutoLock();
    ResumeGame();
    Engine::gameUIController->ShowPauseMenu(false);
}

void GameController::PlayOn() {
    Engine::SetSublevelCompleted(false);
    Engine::SetGameCompleted(false);
    Engine::stabilizing = false;
    // `OnScoreReceived` discards points while this is set, so it has to fall before the battle
    // goes on.
    Engine::SetLevelStatsShown(false);
    _result_logic->OnPlayOn();
    PlayWindow().hint->SlideDown(true);
    PlayWindow().ammoPanel->SlideUp();
    Engine::gameUIController->PlayOn();
    _weapon_manager->UpdateProjectile();
    // Counts the continuations of this level, and is raised before the report goes out.
    Engine::Level()->SetPlayOnTry(Engine::Level()->PlayOnTry() + 1);
    AnalyticsManager::ReportPlayOn();
}

}  // namespace pelto
