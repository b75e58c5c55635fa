#pragma once

#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace pelto {

class BGEnvironment;
class Canvas;
class LevelFinishedPanel;
class LevelStartPanel;
class LootSpawner;
class PauseMenuPanel;
class PlayWindowUI;
class PlayerRibbonUI;
class SpriteSpawner;
class UiRect;

/// The root of the battle's interface, through which the rest of the battle reaches it. It makes the panels that are
/// not part of the scene on first use, knows whether one covers the battle, and routes the end of a level to its panel.
class GameUIController final : public Component {
public:
    Ref<Canvas> canvas;
    Ref<PlayWindowUI> playWindow;
    Ref<PauseMenuPanel> pause_menu;  ///< Empty until the first pause.
    Ref<LevelFinishedPanel> levelFinishedPanel;
    Ref<LootSpawner> coinSpawner;
    Ref<BGEnvironment> bgEnvironment;
    Ref<SpriteSpawner> particleSpawner;
    Ref<LevelStartPanel> levelStartPanel;  ///< While it is open; it clears this itself.
    float pvp_ribbon_time = 4;             ///< Seconds until a player ribbon fades.
    /// Where boost crates start. Its parent is their stage, which rides in front of the camera.
    Ref<SceneObject> boostBoxStartPosition;
    Template videoBoostTemplate;
    Ref<UiRect> safe_area;
    Ref<UiRect> boost_ammo_pos_marker;  ///< Holds the buttons that crates release, until they join the queue.
    Ref<SceneObject> boost_black_screen;

    void Describe(Fields& fields) override;

    void Init();
    void GameStarted();

    /// The battle has started.
    bool UIInitialized() const { return _ui_initialized; }
    void SetUIInitialized(bool initialized) { _ui_initialized = initialized; }
    /// A full-screen panel covers the battle.
    bool OverlayVisible() const { return _overlay_visible; }
    void SetOverlayVisible(bool visible);
    /// A screen-filling parent of its own, not the one that `Engine` keeps.
    SceneObject* CanvasOverlayExpand();

    void ShowLevelStart();
    void ShowScoreReminder();
    /// The next `ShowLevelStats` only calls this, once.
    void SetDelegateShowLevelStatsCall(Callback<bool> call) { _delegate_show_level_stats_call = std::move(call); }
    void ShowLevelStats(bool victory);
    void ShowUI(bool f);
    void ShowPauseMenu(bool f);
    void PlayOn();
    /// Null when effects cannot be shown.
    PlayerRibbonUI* ShowRibbon(const Vec3& position);
    void SetEnvironment(BGEnvironment* environment);
    void UpdateLights();

private:
    static bool CanPlayOn();

    void MountBoostStage();
    void OfferPlayOn();

    bool _ui_initialized = false;
    bool _overlay_visible = false;
    Ref<SceneObject> _canvas_overlay;
    Callback<bool> _delegate_show_level_stats_call;
};

}  // namespace pelto
