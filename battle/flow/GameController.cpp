#include "battle/flow/GameController.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/flow/LevelStartType.h"
#include "battle/goals/LevelGoals.h"
#include "battle/recordings/TimelineRecorder.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/start/LevelStartPanel.h"
#include "castle/ground/GroundPlatform.h"
#include "core/Consts.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/quality/QualityManager.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/resources/ResourceFactory.h"
#include "core/sound/SoundManager.h"
#include "level/Level.h"
#include "level/editor/LevelJsonDownloader.h"
#include "level/loading/LevelDeserializer.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Resettable.h"
#include "platform/render/Camera.h"
#include "platform/services/Settings.h"
#include "weapons/ammo/BoostSpawner.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

constexpr const char* LevelsObject = "Levels";

/// What lasts from one restart of a level to the next.
struct Visit {
    std::string levelText;
    float seconds = 0;
    float restarts = 0;
};
Resettable<Visit> visit;

const ResetHook resetReloading([] { GameController::reloading_current_level = false; });

SceneObject& FindOrCreateLevels() {
    SceneObject* levels = Scene::FindObject(LevelsObject);
    return levels ? *levels : Scene::Create(LevelsObject);
}

void ApplyPlayerSettings() {
    const DataStateUI& settings = Engine::GameState().ui;
    Engine::ParticlesDisabled = settings.particles_disabled;
    QualityManager::SetQualityLevel(settings.quality_level, false);
    SoundManager::UpdateState();
}

}  // namespace

void GameController::SetLevelText(std::string level_json) {
    visit->levelText = std::move(level_json);
}

SceneObject* GameController::InstantiateMethod(const SceneObject* original) {
    return Scene::Instantiate(original);
}

float GameController::LevelTimeIgnoringRestarts() const {
    return visit->seconds;
}

void GameController::SetLevelTimeIgnoringRestarts(float seconds) {
    visit->seconds = seconds;
}

float GameController::LastLevelRestarts() const {
    return visit->restarts;
}

void GameController::Describe(Fields& fields) {
    fields("scene_dev_mode", scene_dev_mode);
    fields("pvp_build_up_delay", pvp_build_up_delay);
    fields("pvp_mode", pvp_mode);
    fields("recording", recording);
    fields("sublevel_swoosh_sound", sublevel_swoosh_sound);
}

void GameController::OnEnable() {
    if (std::exchange(_awake, true)) {
        return;
    }
    ApplyPlayerSettings();
    if (Engine::load_from_server) {
        DownloadLevel();
    } else {
        LoadLevel(visit->levelText);
    }
}

void GameController::DownloadLevel() {
    // The interface has no level to show meanwhile.
    Object().At("Canvas")->SetActive(false);
    FindOrCreateLevels().Add<LevelJsonDownloader>().StartDownload(
        Engine::server_filename, {this, [this](const std::string& json) { OnLevelJsonDownloadCompleted(json); }},
        {this, [this] { RefuseLevel(); }});
}

void GameController::OnLevelJsonDownloadCompleted(const std::string& json) {
    Object().At("Canvas")->SetActive(true);
    LoadLevel(json);
}

void GameController::LoadLevel(const std::string& level_json) {
    const bool restart = reloading_current_level;
    ResetBattleFlags();
    _result_logic = Get<LevelResultLogic>();
    scene_dev_mode = scene_dev_mode && Settings::Current().developer_options;
    SceneObject& levels = FindOrCreateLevels();
    if (!scene_dev_mode) {
        LevelDeserializer::ClearScene(&levels);
    }
    if (!restart) {
        ResourceFactory::ClearCaches();
    }
    Engine::camera = Camera::Main()->Get<CameraController>();
    Engine::camera->Init();
    if (!BuildLevel(level_json, levels)) {
        RefuseLevel();
        return;
    }

    Engine::Level()->SetGemsAtStart(Engine::GameState().gems);
    RegisterManagers(levels);
    InitCurrentSublevel();
    Engine::gameEventManager->Register();
    ++AnalyticsManager::levels_started_including_restarts;
    if (restart) {
        StartAfterRestart();
    } else {
        StartAtOnce();
    }
    Engine::StartWithBoost = false;
    CheckTutorials(restart);
}

bool GameController::CheckTargetLevelName() {
    if (!Engine::TargetLevelName().empty()) {
        return true;
    }
    const SceneObject* levels = Scene::FindObject(LevelsObject);
    const SublevelManager* manager = levels ? levels->Get<SublevelManager>() : nullptr;
    if (!manager) {
        Log::Info("TargetLevelName is empty and the Levels/SublevelManager not found.");
        return false;
    }
    Engine::SetTargetLevelName(manager->levelName);
    return !manager->levelName.empty();
}

void GameController::ResetBattleFlags() {
    if (recording || !Settings::Current().recordings_folder.empty()) {
        Engine::SetRecordingEnabled(true);
        Engine::timelineRecorder = std::make_shared<TimelineRecorder>();
    }
    if (pvp_mode) {
        Engine::SetPVPMode(true);
    }
    Engine::SetStoryActive(false);
    Engine::SetStoriesDisabled(reloading_current_level);
    Engine::SetLevelStatsShown(false);
    Engine::SetFirstTimeMode(!Engine::GameState().ui.tutorialShownLevel1);
}

bool GameController::BuildLevel(const std::string& level_json, SceneObject& levels) {
    Engine::SetLevel(nullptr);
    if (!level_json.empty()) {
        Engine::LoadLevelByJson(level_json);
    } else if (CheckTargetLevelName()) {
        Engine::LoadLevel(Engine::TargetLevelName());
    }
    const Level* level = Engine::Level();
    if (!level) {
        return false;
    }
    // With nothing to throw, the launcher never comes and the battle waits for ever. A level from the server can be so.
    if (std::ranges::none_of(level->Info().ammo, [](const AmmoSlot& slot) { return slot.count > 0; })) {
        Log::Error("Level ", level->Info().name, " cannot be played: it has no ammunition");
        return false;
    }
    if (!scene_dev_mode) {
        const bool withGift = Engine::GameInfo().settings.xmas && !level->State().gift_collected;
        LevelDeserializer& deserializer = LevelDeserializer::Shared();
        deserializer.SetSkipNames(withGift ? std::vector<std::string>() : std::vector<std::string>{"GiftBox"});
        deserializer.LoadLevel(*level, &levels, InstantiateMethod);
    }
    _sublevel_manager = levels.GetOrAdd<SublevelManager>();
    _sublevel_manager->Initialize();
    return _sublevel_manager->CurrentLevel() != nullptr;
}

void GameController::RefuseLevel() {
    Log::Warning("The level cannot be played");
    // The interface has no level to show while the way out is being prepared.
    for (SceneObject* child : Object().Children()) {
        child->SetActive(false);
    }
    Engine::StartWithBoost = false;
    LeaveForMap();
}

void GameController::RegisterManagers(SceneObject& levels) {
    Engine::gameController = this;
    Engine::touchController = Object().Parent()->At("Input")->Get<TouchController>();
    Engine::touchController->SetDisabled(true);
    Engine::sublevelManager = _sublevel_manager;

    _weapon_manager = Scene::Find<WeaponManager>();
    _weapon_manager->Initialize();
    Engine::weaponManager = _weapon_manager;

    _background = Scene::FindTagged(Consts::BGTag).at(0);
    _ground = _background->Find<GroundPlatform>();
    _ground->Init();

    Engine::gameEventManager = Get<GameEventManager>();
    Engine::gameUIController = Get<GameUIController>();
    Engine::gameUIController->Init();
    PlayWindow().reloading = reloading_current_level;
    _boost_spawner = Get<pelto::BoostSpawner>();
    _boost_spawner->Init();
    Engine::levelGoals = levels.GetOrAdd<LevelGoals>();
    Engine::levelGoals->Init();
}

void GameController::StartAfterRestart() {
    ++visit->restarts;
    Engine::gameUIController->ShowLevelStart();
    if (Engine::FirstTimeMode() || scene_dev_mode) {
        LevelStartPanel& panel = *Engine::gameUIController->levelStartPanel;
        panel.Object().SetActive(false);
        panel.StartButtonHandler();
    }
}

void GameController::StartAtOnce() {
    GameEvents::Dispatch<Events::StartGame>(Engine::StartWithBoost ? LevelStartType::StartWithBoost
                                                                   : LevelStartType::Start);
    visit->seconds = 0;
    visit->restarts = 0;
    ++AnalyticsManager::levels_started;
}

}  // namespace pelto
