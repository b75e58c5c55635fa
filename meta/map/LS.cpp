/*
 * Starts the services the map needs, places the camera and the fog, and gives the map's parts a
 * way to one another. OnCreate does the setting up; OnStart then centres the camera, by way of
 * ReturnFromVictory when Engine holds a level just won. Two repeating calls refresh what changes
 * with time. The static instance is set while the map is enabled and cleared when it is disabled,
 * so callers of Instance must expect null.
 */
#include "meta/map/LS.h"

#include "battle/flow/LevelRefusal.h"
#include "battle/rewards/AchievementLogic.h"
#include "battle/rewards/Loot.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateUI.h"
#include "core/quality/QualityManager.h"
#include "core/saves/CloudManager.h"
#include "core/services/AdManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/CommonUtils.h"
#include "meta/chests/ChestStatusPanel.h"
#include "meta/chests/FreeChestButton.h"
#include "meta/common/Notices.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LSEventManager.h"
#include "meta/map/LSLootTweener.h"
#include "meta/map/LSTooltips.h"
#include "meta/map/LSTutorials.h"
#include "meta/map/LSUIButtons.h"
#include "meta/map/camera/LSCamera.h"
#include "meta/map/camera/LSCameraController.h"
#include "meta/map/camera/LSTouchController.h"
#include "meta/map/levels/LSLevelButtons.h"
#include "meta/options/OptionsPanel.h"
#include "meta/options/StatsPanel.h"
#include "meta/reports/PVPReportPanel.h"
#include "meta/shop/PiggyBankPanel.h"
#include "meta/shop/ResourceWidget.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

// Seconds.
constexpr float VideoButtonInterval = 0.5f;
// Period of CheckAdCapping, which refreshes the red circle and the free chest button.
constexpr float CappingInterval = 2;
constexpr float TapLockSeconds = 0.1f;
constexpr float GlideSeconds = 1;
// Longer than GlideSeconds, so the wait after a victory with loot also covers the glide to the
// next level.
constexpr float LootSeconds = 1.5f;
/// World units.
constexpr float CentredWithin = 0.1f;

}  // namespace

void LS::Describe(Fields& fields) {
    fields("cameraController", cameraController);
    fields("lsCamera", lsCamera);
    fields("touchController", touchController);
    fields("levelStartPanel", levelStartPanel);
    fields("safe_area", safe_area);
    fields("gemWidget", gemWidget);
    fields("boostWidget", boostWidget);
    fields("cardsHolder", cardsHolder);
    fields("lsTooltips", lsTooltips);
    fields("tutorials", tutorials);
    fields("medalsPanel", medalsPanel);
    fields("optionsPanel", optionsPanel);
    fields("piggy_bank_panel", piggy_bank_panel);
    fields("pvpReportPanel", pvpReportPanel);
    fields("chestStatusPanel", chestStatusPanel);
    fields("freeChestButton", freeChestButton);
    fields("lootTweener", lootTweener);
    fields("simpleDialog", simpleDialog);
    fields("eventManager", eventManager);
    fields("uiButtons", uiButtons);
    fields("levelButtons", levelButtons);
    fields("ui", ui);
    fields("video_button", video_button);
    fields("video_countdown_text", video_countdown_text);
    fields("piggy_bank_text", piggy_bank_text);
    fields("scrollToLastRightButton", scrollToLastRightButton);
    fields("scrollToLastLeftButton", scrollToLastLeftButton);
    fields("canvas_overlay", canvas_overlay);
    fields("fow", fow);
    fields("fow_x_offset", fow_x_offset);
}

void LS::OnCreate() {
    _instance = this;
    Engine::workCanvas = safe_area;
    StartServices();
    // Goes before PlaceFog, which reads the camera controller's MaxX.
    InitCamera();
    levelButtons->Init();
    PlaceFog();
    UpdateInfo();
    touchController->OverlayVisible = LSTutorials::HasTutorial();
    Activated = true;
    CallEvery("UpdateVideoButton", 0, VideoButtonInterval, [this] { UpdateVideoButton(); });
    CallEvery("CheckAdCapping", 0, CappingInterval, [this] { CheckAdCapping(); });
    AnnounceGifts();
}

// OnDisable clears the instance when the map is hidden, so showing the map again has to set it.
void LS::OnEnable() {
    _instance = this;
    UpdateQuality();
}

void LS::OnStart() {
    if (const int won = Engine::LastCompletedLevel(); won >= 0) {
        ReturnFromVictory(won);
        // Cleared so that the next visit to the map does not play the same victory again.
        Engine::SetLastCompletedLevel(-1);
        return;
    }
    const int last = Engine::LastLoadedLevel();
    // With 4 as the highest completed level, a last loaded level 2 is centred again, while -1 or 7
    // falls back to the last available level.
    CenterOnLevel(last >= 0 && last <= MaxCompleted() ? last : GetLastAvailableLevelButtonIndex(), false);
    tutorials->CheckTutorials();
    TellRefusal();
}

void LS::TellRefusal() {
    if (const std::optional<LevelRefusal> refusal = LevelRefusal::Take()) {
        simpleDialog->Show(refusal->title, refusal->reason, "OK");
    }
}

LS* LS::Instance() {
    return _instance;
}

// Dialogs on other screens call this too, hence the check for a map.
void LS::LockTaps() {
    if (_instance) {
        _instance->touchController->SetDisabledDelay(TapLockSeconds);
    }
}

int LS::MaxCompleted() {
    return Engine::GameState().Levels.maxCompletedLevelIndex;
}

// Indices start at 0 and nothing completed is -1, so level 0 is open from the start. With 4
// completed, level 5 is open (4 > 4 fails) and level 6 is locked (5 > 4).
bool LS::IsLevelLocked(int level_index) {
    return level_index - 1 > MaxCompleted();
}

// The level after the highest completed one, held to the last that exists. With 20 levels, -1
// completed gives 0, 4 gives 5, and 19 is clamped to 18 and gives 19. Needs at least one level, or
// the clamp's bounds cross.
int LS::GetLastAvailableLevelButtonIndex() const {
    return std::clamp(MaxCompleted(), -1, levelButtons->levelCount - 2) + 1;
}

bool LS::CenterOnLevel(int number, bool tween) {
    const Vec3 from = lsCamera->Position();
    const Vec3 level = levelButtons->GetButtonPosition(number);
    const float x = lsCamera->ClampX(level.x);
    // Compared after clamping, so a level near the map's edge counts as centred once the camera
    // stands at its limit. Without a tween the camera is always placed and the result is true.
    const bool moves = !tween || std::abs(from.x - x) >= CentredWithin;
    if (moves) {
        // A glide still under way would otherwise compete with the new move.
        cameraController->Stop();
        touchController->ResetState();
        LockTaps();
        tween ? cameraController->StartTween({x, from.y, from.z}, GlideSeconds) : lsCamera->MoveToX(x);
    }
    levelButtons->UpdateButtons(false);
    return moves;
}

void LS::UpdateInfo() {
    for (ResourceWidget* widget : {gemWidget, boostWidget}) {
        widget->Get<LootSpawner>()->Init();
        widget->UpdateInfoInt(true);
    }
    piggy_bank_text->SetText(Concat("<size=75%>x</size>", Engine::GameState().piggy_bank_gems));
    freeChestButton->UpdateInfo();
}

void LS::UpdateAfterCloudSync() {
    // Until OnCreate is through, the parts refreshed below may not be set up.
    if (!Activated) {
        return;
    }
    UpdateInfo();
    levelButtons->UpdateFOW();
    levelButtons->UpdateButtons(true);
    PlaceFog();
    CommonUtils::Print("UpdateAfterCloudSync called");
}

void LS::UpdateQuality() {
    const int stored = Engine::GameState().ui.quality_level;
    // A stored level from 0 up to just below Highest becomes Highest - 1; anything else, a
    // negative value included, becomes Highest.
    QualityManager::SetQualityLevel(stored >= 0 && stored < Quality::Highest ? Quality::Highest - 1 : Quality::Highest,
                                    false);
}

void LS::ShowUI(bool f) {
    ui->SetActive(f);
}

void LS::StartServices() {
    if (!Engine::Initialized()) {
        Engine::Initialize();
    }
    // Both are engine-wide, so what an earlier scene left would carry over to the map.
    Engine::SetSpeedUpMode(false);
    Engine::ResetTimeScale();
    AdManager::Init();
    CloudManager::Init();
    Engine::Achievements().LoadAchievements();
    SoundManager::UpdateState();
    SoundManager::UnloadInLS();
    SoundManager::PlayGameTheme();
}

void LS::InitCamera() {
    cameraController->Init();
}

void LS::PlaceFog() {
    // Moves by the distance still missing, so repeated calls do not add up: with MaxX 100, an
    // offset of 15 and the fog at 90, it moves by 25 to 115, and the next call moves it by 0.
    fow->Translate(Axis::Right * (cameraController->MaxX + fow_x_offset - fow->Position().x));
}

void LS::AnnounceGifts() {
    DataStateUI& flags = Engine::GameState().ui;
    // The exchange stands last on purpose: it marks the notice as shown, and must not run while
    // one of the other conditions fails.
    if (MaxCompleted() > 0 && Engine::GameInfo().settings.xmas && !std::exchange(flags.gifts_info_shown, true)) {
        flags.SetDirty();
        flags.Synchronize();
        lsTooltips->ShowGiftsInfo();
    }
}

void LS::ReturnFromVictory(int won) {
    CenterOnLevel(won, false);
    // Read before lastLoot is cleared below.
    const float delay = Engine::lastLoot ? LootSeconds : GlideSeconds;
    if (Engine::lastLoot) {
        lootTweener->TweenLoot();
        Engine::lastLoot = nullptr;
    }
    // After the last level there is no next one to glide to.
    if (won >= levelButtons->levelCount - 1) {
        return;
    }
    // False means that the camera stands there already, so there is no arrival to wait for.
    if (!CenterOnLevel(won + 1, true)) {
        tutorials->CheckTutorials();
        return;
    }
    // Touch stays off until the delayed call turns it on again, so a drag cannot disturb the
    // glide.
    touchController->SetDisabled(true);
    CallAfter("Arrive", delay, [this] {
        touchController->SetDisabled(false);
        tutorials->CheckTutorials();
    });
}

// Once the shop's videos are capped, both the button and the countdown are hidden. Otherwise the
// button shows unless an ad is running, and the countdown shows during the cooldown.
void LS::UpdateVideoButton() {
    const bool capped = AdManager::IsRewardVideoCapped(AdManager::shop);
    video_button->SetActive(!AdManager::AdActive() && !capped);
    video_countdown_text->Object().SetActive(AdManager::FreeChestCooldownActive() && !capped);
    video_countdown_text->SetText(Notices::ShopVideoCountdown());
}

void LS::CheckAdCapping() {
    uiButtons->CheckRedCircle();
    freeChestButton->UpdateInfo();
}

}  // namespace pelto
