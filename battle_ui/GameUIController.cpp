/*
 * Runs the battle's screens: the play window, the start and result panels, the pause menu, and
 * short-lived notices such as the score reminder and the player ribbon. Init sets the shared
 * canvas and wires the parts together, and GameStarted then clears the overlay. The full-screen
 * panels go through SetOverlayVisible and ShowUI, which keep the particle camera and the play
 * window out of their way. Panels and the overlay canvas are created from prefabs when first
 * needed.
 */
#include "battle_ui/GameUIController.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/goals/LevelGoals.h"
#include "battle/recordings/OpponentPlayback.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/hud/PlayerRibbonUI.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/hud/SublevelProgress.h"
#include "battle_ui/pause/PauseMenuPanel.h"
#include "battle_ui/results/LevelFinishedPanel.h"
#include "battle_ui/start/LevelStartPanel.h"
#include "battle_ui/tutorials/TutorialHelper.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "battle_ui/widgets/SwitchSpriteButton.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/UIUtils.h"
#include "core/resources/ResourceFactory.h"
#include "level/Level.h"
#include "level/scenery/BGEnvironment.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/SpriteSpawner.h"

namespace pelto {
namespace {

constexpr float BoostStageHeight = 6;  ///< World units of the stage that fill the screen.
constexpr float ReminderFadeSeconds = 0.5f;
constexpr float ReminderStaySeconds = 2;
// Must exceed the stay plus the fade, 2 + 0.5 seconds, or the reminder would vanish in the middle
// of its fade.
constexpr float ReminderLifeSeconds = 3;
constexpr float ReminderHurrySeconds = 0.1f;
constexpr float RibbonFadeSeconds = 1;
constexpr float RibbonMaxZ = 110;
constexpr float PlayOnCameraTimeFactor = 0.25f;

}  // namespace

void GameUIController::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("playWindow", playWindow);
    fields("levelFinishedPanel", levelFinishedPanel);
    fields("coinSpawner", coinSpawner);
    fields("particleSpawner", particleSpawner);
    fields("pvp_ribbon_time", pvp_ribbon_time);
    fields("boostBoxStartPosition", boostBoxStartPosition);
    fields("videoBoostTemplate", videoBoostTemplate);
    fields("safe_area", safe_area);
    fields("boost_ammo_pos_marker", boost_ammo_pos_marker);
    fields("boost_black_screen", boost_black_screen);
}

void GameUIController::Init() {
    // ShowScoreReminder uses this canvas as parent, so the safe area, where there is one, also
    // bounds the reminder.
    Engine::workCanvas = safe_area ? safe_area->Object() : canvas->Object();
    ShowUI(true);
    if (const auto backgrounds = Scene::FindTagged(Consts::BGTag); !backgrounds.empty()) {
        SetEnvironment(backgrounds.front()->Get<BGEnvironment>());
    }
    playWindow->Init();
    coinSpawner->Init();
    particleSpawner->spriteParent = Engine::EffectParent();
    particleSpawner->targetTransform = playWindow->scoreBar->scoreText->Object();
    MountBoostStage();
}

void GameUIController::MountBoostStage() {
    if (const Camera* camera = Camera::Main()) {
        SceneObject& stage = *boostBoxStartPosition->Parent();
        stage.SetParent(&camera->Object(), Keep::Local);
        // The visible height of a perspective camera grows in step with distance. If 1.2 units are
        // visible at distance 1, the stage goes to 6 / 1.2 = 5, where 6 units fill the screen.
        stage.SetLocalPosition({0, 0, BoostStageHeight / camera->ViewSizeAt(1).y});
    }
}

void GameUIController::GameStarted() {
    SetOverlayVisible(false);
    playWindow->GameStarted();
    _ui_initialized = true;
}

void GameUIController::SetOverlayVisible(bool visible) {
    _overlay_visible = visible;
    // The particle camera is off while an overlay is up. Without a camera only the flag is kept.
    if (const Camera* particles = Engine::camera ? Engine::camera->ParticleCamera() : nullptr) {
        particles->Object().SetActive(!visible);
    }
}

SceneObject* GameUIController::CanvasOverlayExpand() {
    if (!_canvas_overlay) {
        SceneObject* overlay = Scene::Instantiate(ResourceFactory::GetPrefab("CanvasOverlayExpand"));
        SceneObject* safeArea = overlay ? overlay->FindObject("SafeArea") : nullptr;
        // The safe area is preferred as parent and the whole overlay is the fallback. If the
        // prefab gave nothing, the pointer stays null and the next call tries again.
        _canvas_overlay = safeArea ? safeArea : overlay;
    }
    return _canvas_overlay;
}

void GameUIController::ShowLevelStart() {
    const std::string& name = Engine::Level()->Info().name;
    levelStartPanel =
        Scene::Instantiate<LevelStartPanel>(ResourceFactory::GetPrefab("LevelStart"), Engine::CanvasOverlayScale());
    // The tutorial flags and InLevel are set before Init, so that it can already rely on them.
    levelStartPanel->boostTutorialActive = TutorialHelper::IsBoostTutorialDue(name);
    levelStartPanel->parachuteBombTutorialActive = name == Engine::GameInfo().settings.parachute_bomb_tut_level_name &&
                                                   !Engine::GameState().ui.tutorialShownParachuteBomb;
    levelStartPanel->InLevel = true;
    levelStartPanel->Init(name);
    SetOverlayVisible(true);
    Engine::gameController->PauseGame();
}

void GameUIController::ShowScoreReminder() {
    SceneObject* reminder = Scene::Instantiate(ResourceFactory::GetPrefab("LevelScoreReminder"), Engine::workCanvas);
    if (!reminder) {
        return;
    }
    UIUtils::TweenAlpha(*reminder, 0, 1, ReminderFadeSeconds);
    // Rubble still on its way down may reach the score meanwhile, and then the reminder would only mislead.
    Tween::Progress(Owner(reminder), ReminderStaySeconds, [reminder, hurried = false](float) mutable {
        // This runs repeatedly during the stay, and the flag lets the early exit start only once.
        // If the goals are met at 1.2 seconds, the reminder is gone at about 1.3.
        if (!hurried && Engine::levelGoals && Engine::levelGoals->RequiredCompleted()) {
            hurried = true;
            UIUtils::TweenAlpha(*reminder, 0, ReminderHurrySeconds);
            reminder->DestroyAfter(ReminderHurrySeconds);
        }
    }).OnComplete(Owner(reminder), [reminder] { UIUtils::TweenAlpha(*reminder, 0, ReminderFadeSeconds); });
    // The normal course: faded in by 0.5 seconds, fading from 2 to 2.5, destroyed at 3. An earlier
    // DestroyAfter from the hurried exit comes first.
    reminder->DestroyAfter(ReminderLifeSeconds);
}

void GameUIController::ShowLevelStats(bool victory) {
    if (const Callback<bool> stand_in = std::exchange(_delegate_show_level_stats_call, {})) {
        stand_in(victory);
        return;
    }
    Engine::SetLevelStatsShown(true);
    SetOverlayVisible(true);
    if (Engine::touchController) {
        Engine::touchController->SetDisabled(true);
    }
    ShowUI(false);
    if (victory) {
        levelFinishedPanel->ShowVictory();
    } else if (CanPlayOn()) {
        OfferPlayOn();
    } else {
        levelFinishedPanel->ShowGameOver();
    }
    // The opponent's playback stops whatever the outcome, also while an offer to play on is open.
    if (Engine::PVPMode() && Engine::opponentPlayback) {
        Engine::opponentPlayback->Stop();
    }
}

bool GameUIController::CanPlayOn() {
    // Without level goals nothing counts as failed, so the offer then depends on the tries left
    // and on the boost tutorial having been shown.
    const bool beyondSaving = Engine::levelGoals && Engine::levelGoals->RequiredFailed();
    return !beyondSaving && !Engine::Level()->PlayOnMaxTryReached() && Engine::GameState().ui.tutorialShownBoosts;
}

void GameUIController::OfferPlayOn() {
    if (CameraController* camera = Engine::camera) {
        // Following must end before the tween starts, or both would steer the camera.
        if (camera->IsFollowingTarget()) {
            camera->Stop();
        }
        camera->TweenToCastle(0, PlayOnCameraTimeFactor);
    }
    levelFinishedPanel->ShowPlayOn();
    // Nothing may break or catch fire while the offer stands.
    Engine::stabilizing = true;
}

void GameUIController::ShowUI(bool f) {
    playWindow->Object().SetActive(f);
}

void GameUIController::ShowPauseMenu(bool f) {
    SetOverlayVisible(f);
    // The menu is built on the first call, even one that hides it, and is reused afterwards.
    if (!pause_menu) {
        pause_menu =
            Scene::Instantiate<PauseMenuPanel>(ResourceFactory::GetPrefab("PausePanel"), Engine::CanvasOverlayScale());
    }
    pause_menu->Object().SetActive(f);
    pause_menu->Object().BringToFront();
    if (const SublevelProgress* strip = playWindow->sublevel_progress) {
        // Closing the menu brings the strip back only if the play window is still in its sublevel
        // change; otherwise it stays hidden.
        strip->Object().SetActive(!f && playWindow->CurrentState() == PlayWindowUI::State::SublevelChange);
    }
    ShowUI(!f);
}

// Undoes only the overlay and the hidden play window. Touch input and Engine::stabilizing, which
// the offer also changed, are left as they are.
void GameUIController::PlayOn() {
    SetOverlayVisible(false);
    ShowUI(true);
}

PlayerRibbonUI* GameUIController::ShowRibbon(const Vec3& position) {
    const Template prefab = ResourceFactory::GetPrefab("PlayerRibbon");
    const Vec3 offset = prefab->LocalPosition();
    // The height comes from the prefab alone and position.y is ignored. Depth is capped: 108 plus
    // an offset of 5 gives 113, which becomes 110.
    const Vec3 point{position.x, offset.y, std::min(RibbonMaxZ, position.z + offset.z)};
    SceneObject* ribbon = EffectFactory::Create(prefab, point, {}, Engine::EffectParent(), false, 0);
    if (!ribbon) {
        return nullptr;
    }
    UIUtils::TweenAlpha(*ribbon, 0, 1, RibbonFadeSeconds);
    // The wait counts from creation and so includes the fade-in. With pvp_ribbon_time at 4, the
    // ribbon fades from 4 to 5 seconds and is then destroyed, so callers must not keep the
    // returned pointer beyond that.
    Tween::After(Owner(ribbon), pvp_ribbon_time, [ribbon] {
        UIUtils::TweenAlpha(*ribbon, 0, RibbonFadeSeconds);
        EffectFactory::ScheduleDestroy(ribbon, RibbonFadeSeconds);
    });
    return ribbon->Get<PlayerRibbonUI>();
}

void GameUIController::SetEnvironment(BGEnvironment* environment) {
    bgEnvironment = environment;
    // Null is accepted and leaves the battle without a background; UpdateLights allows for that.
    if (environment) {
        environment->UpdateEnvironment();
    }
}

// Copies the saved setting to the button and the background, so lights_on must be changed before
// this is called.
void GameUIController::UpdateLights() {
    playWindow->lightsButton->SetOn(Engine::GameState().ui.lights_on);
    if (bgEnvironment) {
        bgEnvironment->SwitchLights(Engine::GameState().ui.lights_on);
    }
}

}  // namespace pelto
