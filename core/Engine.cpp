/*
 * Keeps the static state through which the parts of the game meet, and carries it through program
 * start, battles and changes of account. The account is made on the first request for it, and a
 * replaced one is set aside until another scene has been loaded. Loading a level joins its
 * description to the player's saved progress and makes the result the current level. The scene
 * lookups go through references that may be null, and each has an answer for that case.
 */
#include "core/Engine.h"

#include "battle/camera/CameraShaker.h"
#include "battle/flow/GameEventManager.h"
#include "battle/rewards/AchievementLogic.h"
#include "battle/rewards/Card.h"
#include "battle/rewards/PlayerXP.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/pause/PauseMenuPanel.h"
#include "castle/blocks/BombBlockCombined.h"
#include "castle/elements/ElectricSpread.h"
#include "castle/elements/FireDecorator.h"
#include "castle/ground/SceneVelocity.h"
#include "core/Account.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "core/saves/CloudManager.h"
#include "core/utils/CommonUtils.h"
#include "level/Level.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/animation/Tween.h"
#include "platform/base/Resettable.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "weapons/ammo/AmmoBox.h"
#include "weapons/ammo/AmmoJob.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr float SpeedUpTimeScale = 2;

const ResetHook resetHook(Engine::ResetToProgramStart);

void StampPlaySession(DataGameState& state) {
    state.stats.last_play_sessions.push_back(DataTimestamp::Now());
    state.stats.PrunePlaySessions();
    state.SetDirty();
}

SceneObject* Overlay(Ref<SceneObject>& held, std::string_view templateName) {
    // The reference goes null when its object is gone with the scene, so the next call builds a
    // new overlay. Panels go under the safe area if the template has one, and otherwise directly
    // under its root.
    if (!held) {
        SceneObject* root = Scene::Instantiate(ResourceFactory::GetPrefab(templateName));
        SceneObject* safeArea = root ? root->FindObject("SafeArea") : nullptr;
        held = safeArea ? safeArea : root;
    }
    return held;
}

/// A castle that is torn down in mid-fight leaves these counting things that are gone.
void ResetSceneCounters() {
    BombBlockCombined::ResetActiveCount();
    FireDecorator::ResetActiveCount();
    ElectricSpread::Drop();
    AmmoJob::ResetActiveCount();
    AmmoBox::ActiveSpawnCount = 0;
}

}  // namespace

void Engine::Initialize() {
    CloudManager::Init();
    _flags.initialized = true;
}

void Engine::ReportMissingManager(const std::source_location& caller) {
    Log::Error(caller.function_name(), " needs a battle manager that is not there (", caller.file_name(), ':',
               caller.line(), ')');
}

void Engine::Clear() {
    Tween::CancelEverything();
    // Must come before the fields are cleared, because that drops the reference used here to reach
    // the manager.
    if (gameEventManager) {
        gameEventManager->Unregister();
    }
    ClearBattleFields();
    EffectFactory::Clear();
    ResetSceneCounters();
    // Set directly, because `ResetTimeScale` follows the speed-up flag, and that flag is not among
    // the fields cleared above.
    Clock::SetTimeScale(1);
    ObjectPool::Clear();
}

void Engine::ClearBattleFields() {
    shotsBeenMade = false;
    levelBuildUpActive = false;
    stabilizing = false;
    LevelTutorialIsActive = false;
    _flags.pvpMode = false;
    _flags.recordingEnabled = false;
    _flags.storyActive = false;

    PVPRecording = nullptr;
    opponentPlayback = nullptr;
    timelineRecorder = nullptr;
    sublevelManager = nullptr;
    weaponManager = nullptr;
    gameController = nullptr;
    gameUIController = nullptr;
    gameEventManager = nullptr;
    touchController = nullptr;
    camera = nullptr;
    levelGoals = nullptr;
    sceneVelocity = nullptr;
    workCanvas = nullptr;
    _canvasOverlayExpand = nullptr;
    _canvasOverlayScale = nullptr;
    _level = nullptr;
}

void Engine::ResetToProgramStart() {
    ClearBattleFields();
    lastLoot = nullptr;
    StartWithBoost = false;
    VideoBoost = false;
    BoostTutorial = false;
    double_score = false;
    ParticlesDisabled = false;
    ui_off = false;
    load_from_server = false;
    server_filename.clear();

    _flags = {};
    _targetLevelName.clear();
    _lastCompletedLevel = -1;
    _lastLoadedLevel = -1;
    _achievements = nullptr;
    // Goes through the setter, so that the caches are dropped as well and the old account is
    // retired and not destroyed on the spot.
    SetCurrentAccount(nullptr);
}

Account& Engine::CurrentAccount() {
    // Retired accounts are freed by the first request after the load count has moved on. One
    // retired at count 3 survives every call made while the count is still 3 and goes at the first
    // call that sees 4.
    if (!_retired.empty() && _retiredDuringLoad != Scene::Loads()) {
        _retired.clear();
    }
    if (!_account) {
        // The pointer is set before loading because loading can come back through this method. The
        // inner call then finds the account, partly loaded, and returns it; if the pointer were
        // set afterwards, the inner call would start another load.
        _account = std::make_shared<Account>();
        _account->Load();
        // Runs only for an account made here. One handed in through `SetCurrentAccount` skips this
        // whole branch and is neither loaded nor stamped by it.
        StampPlaySession(_account->State());
    }
    return *_account;
}

void Engine::SetCurrentAccount(std::shared_ptr<Account> account) {
    // These point into the old account.
    _level = nullptr;
    Card::DropCaches();
    PlayerXP::DropCaches();
    // The screen that is closing, a map with its chest timers for one, goes on reading the old records until it is
    // gone.
    if (_account) {
        _retired.push_back(std::move(_account));
        // One count serves the whole list, so a later replacement can lengthen the wait of
        // accounts retired earlier but never shorten it.
        _retiredDuringLoad = Scene::Loads();
    }
    _account = std::move(account);
}

DataGameInfo& Engine::GameInfo() {
    return CurrentAccount().Info();
}

DataGameState& Engine::GameState() {
    return CurrentAccount().State();
}

DataGameProducts& Engine::GameProducts() {
    return CurrentAccount().Products();
}

AchievementLogic& Engine::Achievements() {
    if (!_achievements) {
        _achievements = std::make_shared<AchievementLogic>();
        _achievements->LoadAchievements();
    }
    return *_achievements;
}

void Engine::LoadLevel(const std::string& name) {
    if (name.empty()) {
        return;
    }
    ClearLevelFlags();
    DataStateLevel& state = RetrieveLevelState(name);
    std::shared_ptr<const DataInfoLevel> info = GameInfo().levels.GetItem(name);
    if (!info) {
        CommonUtils::Print("No level info found!");
        return;
    }
    BeginLevel(std::make_shared<pelto::Level>(std::move(info), state));
}

void Engine::LoadLevelByJson(const std::string& text) {
    if (text.empty()) {
        return;
    }
    ClearLevelFlags();
    // The progress is looked up by the name found inside the text. If parsing gives null, the
    // current level stays, though its flags have been cleared by then.
    if (const std::shared_ptr<const DataInfoLevel> info = DataInfoLevel::Parse(text, "")) {
        BeginLevel(std::make_shared<pelto::Level>(info, RetrieveLevelState(info->name)));
    }
}

void Engine::ClearLevelFlags() {
    _flags.sublevelCompleted = false;
    _flags.gameCompleted = false;
    _flags.speedUpMode = false;
}

void Engine::BeginLevel(std::shared_ptr<pelto::Level> level) {
    _level = std::move(level);
    _lastLoadedLevel = _level->LevelNumber();
}

void Engine::ClearLevel() {
    _level = nullptr;
    _targetLevelName.clear();
}

DataStateLevel& Engine::RetrieveLevelState(const std::string& name) {
    const int number = GameInfo().levels.NumberByName(name);
    DataGameStateLevels& progress = GameState().Levels;
    // The search takes both number and name, so the record it finds may carry another name. If
    // level 12 was saved as "Tower" and is now asked for as "Fort", the record found under 12 is
    // kept, progress and all, and renamed.
    DataStateLevel* state = progress.Find(number, name);
    if (!state) {
        return progress.AddLevelState({.number = number, .name = name});
    }
    if (state->name != name) {
        state->name = name;
        // Follows the renaming, so that what is rebuilt sees the new name, and comes before the
        // change is synchronised.
        progress.ReconstructDicts();
        progress.SetDirty();
        progress.Synchronize();
        CommonUtils::Print("Warning. level_name:level_number pair changed!", name, number);
    }
    return *state;
}

void Engine::SetSpeedUpMode(bool on) {
    // The exchange stores the new mode and gives back the old one. Going from off to on sets the
    // scale to 2, but asking for on again leaves the clock alone, so time that something else has
    // stopped does not start again.
    if (std::exchange(_flags.speedUpMode, on) != on) {
        ResetTimeScale();
    }
}

void Engine::ResetTimeScale() {
    Clock::SetTimeScale(_flags.speedUpMode ? SpeedUpTimeScale : 1);
}

Sublevel* Engine::CurrentSublevel() {
    return sublevelManager ? sublevelManager->CurrentLevel() : nullptr;
}

SceneObject* Engine::EffectParent() {
    const Sublevel* sublevel = CurrentSublevel();
    return sublevel ? sublevel->EffectParent() : nullptr;
}

bool Engine::IsNight() {
    const Sublevel* sublevel = CurrentSublevel();
    return sublevel && sublevel->IsNight();
}

bool Engine::IsCurrentSceneStable() {
    // A scene without a meter counts as stable, so code that waits for things to settle is not
    // held up there.
    return !sceneVelocity || sceneVelocity->IsSteady();
}

bool Engine::IsPaused() {
    // Tested link by link, since the interface may be missing, or be there without its pause menu.
    return gameUIController && gameUIController->pause_menu && gameUIController->pause_menu->Object().IsActiveSelf();
}

void Engine::ShakeCamera(float strength) {
    const Camera* main = Camera::Main();
    // Without a main camera, or with one that carries no shaker, the call does nothing.
    if (CameraShaker* shaker = main ? main->Get<CameraShaker>() : nullptr) {
        shaker->StartCameraShake(strength);
    }
}

SceneObject* Engine::CanvasOverlayExpand() {
    return Overlay(_canvasOverlayExpand, "CanvasOverlayExpand");
}

SceneObject* Engine::CanvasOverlayScale() {
    return Overlay(_canvasOverlayScale, "CanvasOverlayScaleToSize");
}

}  // namespace pelto
