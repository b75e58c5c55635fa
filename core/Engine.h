#pragma once

#include <memory>
#include <source_location>
#include <string>

#include "platform/scene/Ref.h"

namespace pelto {

class Account;
class AchievementLogic;
class CameraController;
class DataGameState;
class GameController;
class GameEventManager;
class GameUIController;
class Level;
class LevelGoals;
class Loot;
class OpponentPlayback;
class SceneObject;
class SceneVelocity;
class Sublevel;
class SublevelManager;
class TimelineRecorder;
class TouchController;
class WeaponManager;
struct DataGameInfo;
struct DataGameProducts;
struct DataPVPOpponentRecording;
struct DataStateLevel;

/// The hub through which the parts of the game reach each other: the account with its data, the level being played,
/// the flags of the battle and the managers of its scene. `Clear` ends a battle; what it keeps is how one scene hands
/// things to the next.
class Engine {
public:
    Engine() = delete;

    // The battle. `Clear` resets all of these.
    static inline bool shotsBeenMade = false;       ///< Nothing in a castle breaks before the first shot at it.
    static inline bool levelBuildUpActive = false;  ///< The castle is still rising.
    static inline bool stabilizing = false;         ///< The castle is settling, and nothing in it breaks.
    static inline bool LevelTutorialIsActive = false;

    // The battle scene's managers. Each is null until it is set, again after `Clear` (on leaving a battle, and on the
    // map before entering one) and, being a reference, as soon as its object is gone with its scene. Code that runs
    // only in a battle whose level has been built may follow them directly. Code that can run without one tests them
    // first when their absence is normal, and otherwise reaches them through `Expect`: a panel the map shares, a castle
    // stood up alone by a tool or a test, and the battle's own per-frame code and delayed calls, which still run for a
    // frame after `Clear` before the scene changes.

    /// Set with the six below once the battle's level is built (`GameController::RegisterManagers`); never for a level
    /// that is refused. The castle tools set this one alone.
    static inline Ref<SublevelManager> sublevelManager;
    static inline Ref<LevelGoals> levelGoals;              ///< Set with `sublevelManager`.
    static inline Ref<WeaponManager> weaponManager;        ///< Set with `sublevelManager`.
    static inline Ref<GameController> gameController;      ///< Set with `sublevelManager`.
    static inline Ref<GameUIController> gameUIController;  ///< Set with `sublevelManager`.
    static inline Ref<GameEventManager> gameEventManager;  ///< Set with `sublevelManager`.
    static inline Ref<TouchController> touchController;    ///< Set with `sublevelManager`.
    /// Set when the battle begins to load its level, before it is built, so a refused level has one too.
    static inline Ref<CameraController> camera;
    /// Set by the steadiness meter when it is made, in any scene that has one, battle or not.
    static inline Ref<SceneVelocity> sceneVelocity;
    /// The parent of panels made at run time. Set by the battle interface's set-up and by the map as they start.
    static inline Ref<SceneObject> workCanvas;
    /// Set only by the script runner's duel; the game replays no opponent.
    static inline Ref<OpponentPlayback> opponentPlayback;
    /// Made when the battle loads its level with recording on; otherwise null.
    static inline std::shared_ptr<TimelineRecorder> timelineRecorder;
    /// Set by the rival's level-start panel once an opponent's battle is found; null until then.
    static inline std::shared_ptr<DataPVPOpponentRecording> PVPRecording;

    /// One of the managers above, for code that expects a battle but can be reached without one. When it is null this
    /// logs an error naming the caller and gives null, so that the caller can step aside instead of stopping the game.
    template <class T>
    static T* Expect(const Ref<T>& manager, std::source_location caller = std::source_location::current()) {
        T* found = manager.Get();
        if (!found) {
            ReportMissingManager(caller);
        }
        return found;
    }

    // Handed from scene to scene. `Clear` keeps all of these.
    static inline std::shared_ptr<Loot> lastLoot;  ///< Of the last victory or chest, for the map to fly in.
    static inline bool StartWithBoost = false;
    static inline bool VideoBoost = false;     ///< The boost of this battle was paid for with a video.
    static inline bool BoostTutorial = false;  ///< The boost of this battle comes from the boost tutorial.
    static inline bool double_score = false;
    static inline bool ParticlesDisabled = false;  ///< The player's setting, as it was when the battle began.
    static inline bool ui_off = false;             ///< Development switch: hides the battle's HUD.
    static inline bool load_from_server = false;   ///< Development switch: levels come from the editor's server.
    static inline std::string server_filename;

    static void Initialize();
    static bool Initialized() { return _flags.initialized; }
    static void Reset() { _flags.initialized = false; }
    /// Quality follows the player's settings instead: see `QualityManager`.
    static void InitGameQuality() {}
    /// Ends the battle, between scenes.
    static void Clear();

    /// Made and loaded on first use.
    static Account& CurrentAccount();
    /// With null, the next use loads everything again. Pointers into the old account's records stay valid until the
    /// running scene has given way to another.
    static void SetCurrentAccount(std::shared_ptr<Account> account);
    static DataGameInfo& GameInfo();
    static DataGameState& GameState();
    static DataGameProducts& GameProducts();
    static AchievementLogic& Achievements();

    /// Null outside a battle.
    static pelto::Level* Level() { return _level.get(); }
    static void SetLevel(std::shared_ptr<pelto::Level> level) { _level = std::move(level); }
    /// Leaves `Level` as it was when there is no such level.
    static void LoadLevel(const std::string& name);
    static void LoadLevelByJson(const std::string& text);
    static void ClearLevel();
    /// The player's progress on a level, made if it is missing. It stays in place for as long as the account.
    static DataStateLevel& RetrieveLevelState(const std::string& name);

    /// The level that the battle scene is to load; empty for none.
    static const std::string& TargetLevelName() { return _targetLevelName; }
    static void SetTargetLevelName(std::string name) { _targetLevelName = std::move(name); }
    /// The number of the level just won, until the map has dealt with it; otherwise -1.
    static int LastCompletedLevel() { return _lastCompletedLevel; }
    static void SetLastCompletedLevel(int number) { _lastCompletedLevel = number; }
    static int LastLoadedLevel() { return _lastLoadedLevel; }
    static void SetLastLoadedLevel(int number) { _lastLoadedLevel = number; }

    static bool SublevelCompleted() { return _flags.sublevelCompleted; }
    static void SetSublevelCompleted(bool value) { _flags.sublevelCompleted = value; }
    static bool GameCompleted() { return _flags.gameCompleted; }
    static void SetGameCompleted(bool value) { _flags.gameCompleted = value; }
    /// The result is on screen, and score no longer counts.
    static bool LevelStatsShown() { return _flags.levelStatsShown; }
    static void SetLevelStatsShown(bool value) { _flags.levelStatsShown = value; }
    static bool StoryActive() { return _flags.storyActive; }
    static void SetStoryActive(bool value) { _flags.storyActive = value; }
    static bool StoriesDisabled() { return _flags.storiesDisabled; }
    static void SetStoriesDisabled(bool value) { _flags.storiesDisabled = value; }
    /// The first level's tutorial has yet to be shown.
    static bool FirstTimeMode() { return _flags.firstTimeMode; }
    static void SetFirstTimeMode(bool value) { _flags.firstTimeMode = value; }
    static bool RecordingEnabled() { return _flags.recordingEnabled; }
    static void SetRecordingEnabled(bool value) { _flags.recordingEnabled = value; }
    static bool PVPMode() { return _flags.pvpMode; }
    static void SetPVPMode(bool value) { _flags.pvpMode = value; }
    static bool EditingMode() { return _flags.editingMode; }
    static void SetEditingMode(bool value) { _flags.editingMode = value; }

    static bool SpeedUpMode() { return _flags.speedUpMode; }
    /// Sets the time scale too, but only when the mode changes.
    static void SetSpeedUpMode(bool on);
    /// Puts the time scale back to what the speed-up mode asks for.
    static void ResetTimeScale();

    /// Null outside a battle.
    static Sublevel* CurrentSublevel();
    /// Where the current sublevel keeps its effects; null without a sublevel.
    static SceneObject* EffectParent();
    static bool IsNight();
    static bool IsCurrentSceneStable();
    /// The pause menu is open. Tutorials stop time without it.
    static bool IsPaused();
    static void ShakeCamera(float strength);

    /// Full-screen parents for panels, made on first use in each scene.
    static SceneObject* CanvasOverlayExpand();
    static SceneObject* CanvasOverlayScale();

    /// Puts every field back as it was when the program started.
    static void ResetToProgramStart();

private:
    struct Flags {
        bool initialized;
        bool sublevelCompleted;
        bool gameCompleted;
        bool levelStatsShown;
        bool storyActive;
        bool storiesDisabled;
        bool firstTimeMode;
        bool recordingEnabled;
        bool pvpMode;
        bool editingMode;
        bool speedUpMode;
    };

    static void ReportMissingManager(const std::source_location& caller);
    static void ClearLevelFlags();
    static void ClearBattleFields();
    static void BeginLevel(std::shared_ptr<pelto::Level> level);

    static inline Flags _flags{};
    static inline std::string _targetLevelName;
    static inline int _lastCompletedLevel = -1;
    static inline int _lastLoadedLevel = -1;
    static inline std::shared_ptr<Account> _account;
    /// Accounts replaced while the running scene, which may still read their records, was loaded.
    static inline std::vector<std::shared_ptr<Account>> _retired;
    static inline int _retiredDuringLoad = 0;
    static inline std::shared_ptr<AchievementLogic> _achievements;
    static inline std::shared_ptr<pelto::Level> _level;
    static inline Ref<SceneObject> _canvasOverlayExpand;
    static inline Ref<SceneObject> _canvasOverlayScale;
};

}  // namespace pelto
