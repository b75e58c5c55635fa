/*
 * Brings a battle from the enabling of its object to a level that is ready to play, or turns the
 * level away and leaves for the map. The text comes from the server or from the stored visit, and
 * an empty text means that the level is looked up by name. LoadLevel then runs the steps in a
 * fixed order: flags, clearing, camera, castle, managers, start. Managers come after the castle
 * because they are handed its sublevel manager. Other code reaches the results through the static
 * members of Engine, while the visit keeps text, time and restart count across reloads.
 */
#include "battle/flow/GameController.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/LevelRefusal.h"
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
/// Shown while a level comes from the server, in place of the interface, which has no level to show yet.
constexpr const char* DownloadScreen = "Download";

// Why a level is turned away, in the player's words.
constexpr const char* Damaged = "its file is missing or damaged";
constexpr const char* NoAmmunition = "it has no ammunition";
constexpr const char* NoGoal = "it has no goal to win";
constexpr const char* NoCastle = "it has no castle";
constexpr const char* NotSent = "the level server did not send it";

/// What lasts from one restart of a level to the next.
struct Visit {
    std::string levelText;
    float seconds = 0;
    float restarts = 0;
};
Resettable<Visit> visit;

// The flag is a static member and no part of the visit, so it needs a hook of its own.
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

// Read when the controller is first enabled, so it has to be set before that to affect the level
// being loaded.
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
    // Only the first enabling loads a level; switching the object off and on again later must not
    // rebuild the battle.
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
    ShowDownloadScreen(true);
    // The downloader sits on the levels object, and the pointer is kept so that GiveUpDownload can
    // ask whether it is still at work.
    _downloader = &FindOrCreateLevels().Add<LevelJsonDownloader>();
    _downloader->StartDownload(Engine::server_filename,
                               {this, [this](const std::string& json) { OnLevelJsonDownloadCompleted(json); }},
                               {this, [this] { RefuseLevel(NotSent); }});
}

void GameController::ShowDownloadScreen(bool shown) {
    Object().At("Canvas")->SetActive(!shown);
    Object().At(DownloadScreen)->SetActive(shown);
}

// False means that no download was running and nothing was done, so the caller can treat the
// request in another way. True means that the scene is already being left.
bool GameController::GiveUpDownload() {
    if (!_downloader || !_downloader->IsDownloading()) {
        return false;
    }
    Log::Info("The download of ", Engine::server_filename, " was given up");
    _downloader->RemoveImmediate();
    LeaveForMap();
    return true;
}

void GameController::OnLevelJsonDownloadCompleted(const std::string& json) {
    ShowDownloadScreen(false);
    LoadLevel(json);
}

void GameController::LoadLevel(const std::string& level_json) {
    // Kept for the whole method: a restart spares the caches and goes through the start panel, a
    // first start does neither.
    const bool restart = reloading_current_level;
    ResetBattleFlags();
    _result_logic = Get<LevelResultLogic>();
    // The scene's own switch has no effect unless the settings allow developer options as well.
    scene_dev_mode = scene_dev_mode && Settings::Current().developer_options;
    SceneObject& levels = FindOrCreateLevels();
    // In developer mode the castle already standing in the scene is the one to play, so it is
    // neither cleared here nor built in BuildLevel.
    if (!scene_dev_mode) {
        LevelDeserializer::ClearScene(&levels);
    }
    if (!restart) {
        ResourceFactory::ClearCaches();
    }
    Engine::camera = Camera::Main()->Get<CameraController>();
    Engine::camera->Init();
    // Null means success. On a refusal nothing below may run, since the managers need a level and
    // its sublevel manager.
    if (const char* refusal = BuildLevel(level_json, levels)) {
        RefuseLevel(refusal);
        return;
    }

    Engine::Level()->SetGemsAtStart(Engine::GameState().gems);
    RegisterManagers(levels);
    InitCurrentSublevel();
    Engine::gameEventManager->Register();
    // Counts restarts too, whereas levels_started goes up in StartAtOnce alone.
    ++AnalyticsManager::levels_started_including_restarts;
    if (restart) {
        StartAfterRestart();
    } else {
        StartAtOnce();
    }
    // Cleared only after StartAtOnce has read it, so that the boost does not carry over to the
    // next level.
    Engine::StartWithBoost = false;
    CheckTutorials(restart);
}

// Without a target name, the name held by the sublevel manager in the scene is adopted. False
// means that neither gives one, and BuildLevel then ends up without a level.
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

// Recording and the PVP mode are only switched on here; if their conditions do not hold, the
// earlier values stay. The other flags are set afresh on each load.
void GameController::ResetBattleFlags() {
    if (recording || !Settings::Current().recordings_folder.empty()) {
        Engine::SetRecordingEnabled(true);
        Engine::timelineRecorder = std::make_shared<TimelineRecorder>();
    }
    if (pvp_mode) {
        Engine::SetPVPMode(true);
    }
    Engine::SetStoryActive(false);
    // A restart of the same level does not tell its stories again.
    Engine::SetStoriesDisabled(reloading_current_level);
    Engine::SetLevelStatsShown(false);
    Engine::SetFirstTimeMode(!Engine::GameState().ui.tutorialShownLevel1);
}

// Returns null once the castle stands, otherwise the reason in words for the player. Ammunition
// and goals are checked before anything is put into the scene.
const char* GameController::BuildLevel(const std::string& level_json, SceneObject& levels) {
    // Without this, a failed load would leave the previous level in place and pass for a success.
    Engine::SetLevel(nullptr);
    if (!level_json.empty()) {
        Engine::LoadLevelByJson(level_json);
    } else if (CheckTargetLevelName()) {
        Engine::LoadLevel(Engine::TargetLevelName());
    }
    const Level* level = Engine::Level();
    if (!level) {
        return Damaged;
    }
    // Either way the battle would wait for ever: with nothing to throw the launcher never comes, and with nothing to
    // win it takes no taps. A level from the server can be so.
    const DataInfoLevel& info = level->Info();
    if (!info.HasAmmunition()) {
        Log::Error("Level ", info.name, " cannot be played: ", NoAmmunition);
        return NoAmmunition;
    }
    if (!info.CanBeWon()) {
        Log::Error("Level ", info.name, " cannot be played: it has no required goal");
        return NoGoal;
    }
    if (!scene_dev_mode) {
        const bool withGift = Engine::GameInfo().settings.xmas && !level->State().gift_collected;
        LevelDeserializer& deserializer = LevelDeserializer::Shared();
        // The gift box is left out unless the Christmas setting is on and this level's gift is
        // still to be collected. The deserializer is shared, so the list is set on each load, even
        // to an empty one; otherwise the last level's list would still apply.
        deserializer.SetSkipNames(withGift ? std::vector<std::string>() : std::vector<std::string>{"GiftBox"});
        deserializer.LoadLevel(*level, &levels, InstantiateMethod);
    }
    _sublevel_manager = levels.GetOrAdd<SublevelManager>();
    _sublevel_manager->Initialize();
    // Can be asked only after Initialize. It also covers developer mode, where the scene may hold
    // no castle.
    if (!_sublevel_manager->CurrentLevel()) {
        Log::Error("Level ", info.name, " cannot be played: ", NoCastle);
        return NoCastle;
    }
    return nullptr;
}

// Goes from the best name to the poorest: the title or name of a level that was read but cannot be
// played, then the server's file name, then the target name.
std::string GameController::RefusedTitle() {
    if (const Level* level = Engine::Level()) {
        return !level->Info().title.empty() ? level->Info().title : level->Info().name;
    }
    if (Engine::load_from_server) {
        return Engine::server_filename;
    }
    const std::string& name = Engine::TargetLevelName();
    // The target name counts only if the level was looked up by it. With a stored text it might
    // belong to another level.
    return visit->levelText.empty() && !name.empty() ? name : "Unknown Level";
}

// Serves a failed download as well as a failed build, so it must not rely on the managers, which
// are not registered in either case. The title is put together before leaving, while the level and
// names it is drawn from are still set.
void GameController::RefuseLevel(const char* reason) {
    Log::Warning("The level cannot be played");
    LevelRefusal::Keep({RefusedTitle(), Concat("This level cannot be played: ", reason, ".")});
    // The interface has no level to show while the way out is being prepared.
    for (SceneObject* child : Object().Children()) {
        child->SetActive(false);
    }
    Engine::StartWithBoost = false;
    LeaveForMap();
}

// Needs a successful BuildLevel, which fills in the sublevel manager. Each manager is found in the
// scene or on this object and used at once, so the scene has to contain them all.
void GameController::RegisterManagers(SceneObject& levels) {
    Engine::gameController = this;
    Engine::touchController = Object().Parent()->At("Input")->Get<TouchController>();
    // Touches are off before the launcher, interface and goals that they could act on are set up.
    Engine::touchController->SetDisabled(true);
    Engine::sublevelManager = _sublevel_manager;

    _weapon_manager = Scene::Find<WeaponManager>();
    _weapon_manager->Initialize();
    Engine::weaponManager = _weapon_manager;

    // The first tagged object is taken, and the ground is looked for beneath it.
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

// The time of the visit runs on and its restart count goes up: two restarts after a first start
// make 2.
void GameController::StartAfterRestart() {
    ++visit->restarts;
    Engine::gameUIController->ShowLevelStart();
    // In these modes nobody has to press the button: the panel is hidden and its handler called
    // directly. ShowLevelStart comes first because the panel is used here without a check.
    if (Engine::FirstTimeMode() || scene_dev_mode) {
        LevelStartPanel& panel = *Engine::gameUIController->levelStartPanel;
        panel.Object().SetActive(false);
        panel.StartButtonHandler();
    }
}

// Begins without the start panel. Time and restarts go back to zero, since this is a new visit to
// a level and not another try.
void GameController::StartAtOnce() {
    GameEvents::Dispatch<Events::StartGame>(Engine::StartWithBoost ? LevelStartType::StartWithBoost
                                                                   : LevelStartType::Start);
    visit->seconds = 0;
    visit->restarts = 0;
    ++AnalyticsManager::levels_started;
}

}  // namespace pelto
