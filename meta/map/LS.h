#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class ChestStatusPanel;
class FreeChestButton;
class LSCamera;
class LSCameraController;
class LSEventManager;
class LSLevelButtons;
class LSLootTweener;
class LSTooltips;
class LSTouchController;
class LSTutorials;
class LSUIButtons;
class Label;
class OptionsPanel;
class PVPReportPanel;
class PiggyBankPanel;
class ResourceWidget;
class SimpleDialog;
class StatsPanel;

/// The root of the map, through which its parts reach each other. It starts the scene's services, centres the view,
/// flies in what the last battle paid, and keeps the counters current.
class LS final : public Component {
public:
    static inline std::string TargetLevelName;  ///< The level whose start panel is open.

    bool Activated = false;  ///< It has finished starting up, and takes input.
    Ref<LSCameraController> cameraController;
    Ref<LSCamera> lsCamera;
    Ref<LSTouchController> touchController;
    Template levelStartPanel;
    Ref<SceneObject> safe_area;
    Ref<ResourceWidget> gemWidget;
    Ref<ResourceWidget> boostWidget;
    Ref<SceneObject> cardsHolder;
    Ref<LSTooltips> lsTooltips;
    Ref<LSTutorials> tutorials;
    Ref<StatsPanel> medalsPanel;
    Ref<OptionsPanel> optionsPanel;
    Ref<PiggyBankPanel> piggy_bank_panel;
    Ref<PVPReportPanel> pvpReportPanel;
    Ref<ChestStatusPanel> chestStatusPanel;
    Ref<FreeChestButton> freeChestButton;
    Ref<LSLootTweener> lootTweener;
    Ref<SimpleDialog> simpleDialog;
    Ref<LSEventManager> eventManager;
    Ref<LSUIButtons> uiButtons;
    Ref<LSLevelButtons> levelButtons;
    Ref<SceneObject> ui;
    Ref<SceneObject> video_button;
    Ref<Label> video_countdown_text;
    Ref<Label> piggy_bank_text;
    Ref<SceneObject> scrollToLastRightButton;
    Ref<SceneObject> scrollToLastLeftButton;
    Ref<SceneObject> canvas_overlay;
    Ref<SceneObject> fow;
    float fow_x_offset = 15;  ///< World units from the camera's right limit to the fog.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { _instance = nullptr; }

    /// Null outside the map, and while the shop has hidden it.
    static LS* Instance();
    /// Keeps the tap that closes a panel from reaching the map, if there is one.
    static void LockTaps();
    static int MaxCompleted();
    static bool IsLevelLocked(int level_index);
    int GetLastAvailableLevelButtonIndex() const;

    /// False when the camera is there already.
    bool CenterOnLevel(int number, bool tween);
    void UpdateInfo();
    void UpdateAfterCloudSync();
    /// The map is light to draw, so it never goes below the second highest quality.
    static void UpdateQuality();
    void ShowUI(bool f);

private:
    static void StartServices();
    void InitCamera();
    void PlaceFog();
    void AnnounceGifts();
    void ReturnFromVictory(int won);
    /// Says why the level that the player came back from could not be played.
    void TellRefusal();
    /// World units that the camera stands left of a level it centres on.
    void UpdateVideoButton();
    void CheckAdCapping();

    static inline Ref<LS> _instance;
};

}  // namespace pelto
