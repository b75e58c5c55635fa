#pragma once

#include "core/sound/Sounds.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"

namespace pelto {

class BoostSpawner;
class GroundPlatform;
class LevelJsonDownloader;
class LevelResultLogic;
class Sublevel;
class SublevelManager;
class WeaponManager;
enum class LevelBGType;

/// Runs the battle scene. It builds the level and registers the scene's managers in `Engine` (GameController.cpp),
/// leads from one castle to the next (GameControllerSublevels.cpp), and pauses, restarts and leaves
/// (GameControllerSession.cpp).
///
/// Its object must be the last of the scene to wake, since it loads the level as it is first enabled.
class GameController final : public Component {
public:
    static constexpr const char* SceneName = "Level";
    static constexpr float TweenTimeToNextLevel = 2;  ///< Seconds of the journey to the next castle.

    /// The scene is being loaded by a restart.
    static inline bool reloading_current_level = false;

    bool scene_dev_mode = false;   ///< Plays castles laid out in the scene itself. Only with the developer options.
    float pvp_build_up_delay = 2;  ///< Seconds until the first castle rises in a battle against a recording.
    bool pvp_mode = false;
    bool recording = false;  ///< A `recordings_folder` in the settings turns it on too.
    SoundClip sublevel_swoosh_sound;

    /// Battles play this level file instead of `Engine::TargetLevelName`, restarts included, until one is left.
    static void SetLevelText(std::string level_json);
    /// Ends the battle's running work and clears `Engine`. Harmless outside a battle.
    static void Clear();
    /// Time stands still, whether or not the pause menu is open.
    static bool IsPaused();
    /// A tutorial with a scripted shot is running, which neither a pause nor a quick restart may cut into.
    static bool IsTutorialActive();
    static SceneObject* InstantiateMethod(const SceneObject* original);
    static void ResetSoundLoops();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    /// With an empty text, `Engine::TargetLevelName` is loaded. A level that cannot be played leads back to the map.
    void LoadLevel(const std::string& level_json = {});
    void OnLevelJsonDownloadCompleted(const std::string& json);
    /// Leaves for the map while a level is still on its way from the server, and says whether one was.
    bool GiveUpDownload();
    bool CheckTargetLevelName();
    /// Starts the tutorial that is due on this level, if any (GameControllerTutorials.cpp).
    void CheckTutorials(bool level_start_visible);

    /// Places the current castle, the launcher and the camera. The castle stays hidden until it is started.
    void InitCurrentSublevel();
    void MoveToNextSublevel();
    /// The action runs once, in place of the next move.
    void SetMoveToNextSublevelDelegate(Action action) { _move_to_next_sublevel_delegate = std::move(action); }
    void ChangeBG(LevelBGType bg_type);
    void UpdateBG();

    void ReloadLevel();
    void ExitLevel();
    /// Loads the scene that follows this one in the game's list, or the map after the last.
    void GotoNextLevel();
    /// Stop and restart time, sound and touch.
    void PauseGame();
    void ResumeGame();
    /// The same, with the pause menu.
    void PausingLogic();
    void ResumeLogic();
    /// Takes up a lost battle again, once more ammunition has been granted.
    void PlayOn();

    LevelResultLogic* levelResultLogic() const { return _result_logic; }
    pelto::BoostSpawner* BoostSpawner() const { return _boost_spawner; }
    /// Seconds of active battle, over all restarts of this level.
    float LevelTimeIgnoringRestarts() const;
    void SetLevelTimeIgnoringRestarts(float seconds);
    float LastLevelRestarts() const;

private:
    void DownloadLevel();
    void ShowDownloadScreen(bool shown);
    void ResetBattleFlags();
    /// Why the level cannot be played, in the player's words, or null once it is built.
    const char* BuildLevel(const std::string& level_json, SceneObject& levels);
    /// The map tells the player why.
    void RefuseLevel(const char* reason);
    static std::string RefusedTitle();
    void RegisterManagers(SceneObject& levels);
    void StartAfterRestart();
    void StartAtOnce();
    void LeaveForMap();
    Routine LoadMap();

    void BeginJourney(Sublevel& destination);
    void Arrive();
    void UpdateLights();
    void LayOpponentGround();

    Ref<SublevelManager> _sublevel_manager;
    Ref<WeaponManager> _weapon_manager;
    Ref<GroundPlatform> _ground;
    Ref<SceneObject> _background;
    Ref<LevelResultLogic> _result_logic;
    Ref<pelto::BoostSpawner> _boost_spawner;
    Ref<LevelJsonDownloader> _downloader;
    Action _move_to_next_sublevel_delegate;
    bool _awake = false;
};

}  // namespace pelto
