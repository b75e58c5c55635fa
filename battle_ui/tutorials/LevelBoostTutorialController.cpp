/*
 * Leads the player from the boost button on the start panel through one scripted shot to a hint
 * about the lights at the second castle. SetState does the work of entering a state, OnUpdate
 * waits for the world, and OnTap answers prompts, with the shared steps of the shot left to the
 * inherited helpers. Each way out goes through Final, where Conclude unlocks the boost button,
 * returns touch and finishes the tutorial.
 */
#include "battle_ui/tutorials/LevelBoostTutorialController.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/start/LevelStartPanel.h"
#include "battle_ui/tutorials/BattleControls.h"
#include "battle_ui/tutorials/ScriptedShot.h"
#include "battle_ui/tutorials/TutorialHelper.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/ImageHighlighter.h"
#include "core/reporting/AnalyticsManager.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr Vec3 ShotVelocity{2, 1, 0};
constexpr float ShotHitPoints = 100;
constexpr float FinishDelay = 0.1f;  ///< Seconds.

}  // namespace

void LevelBoostTutorialController::Describe(Fields& fields) {
    TutorialOverlay::Describe(fields);
    fields("text_bubble_bottom", text_bubble_bottom);
    fields("tut_text_bottom", tut_text_bottom);
    fields("pointing_finger", pointing_finger);
    fields("finger_highlighter", finger_highlighter);
    fields("trebuchet_first_fire_position", trebuchet_first_fire_position);
}

void LevelBoostTutorialController::OnEnable() {
    TutorialOverlay::OnEnable();
    Active = true;
}

void LevelBoostTutorialController::OnDisable() {
    TutorialOverlay::OnDisable();
    Active = false;
}

void LevelBoostTutorialController::SetState(State s) {
    _state = s;
    switch (s) {
        case State::LevelStartTap:
            PointAtBoostButton();
            // This state is left at once: the hand is in place, and the wait for the camera begins
            // in the same call.
            SetState(State::WaitingForCameraPosition);
            break;
        case State::WaitingForCameraPosition:
            BattleControls::TakeTouch();
            break;
        case State::WaitingForTap_SecondSublevel:
            PointAtLights();
            break;
        case State::Final:
            Conclude();
            break;
        default:
            break;
    }
}

void LevelBoostTutorialController::OnUpdate() {
    if (!BattleControls::Exist()) {
        return;
    }
    switch (_state) {
        case State::WaitingForCameraPosition:
            AwaitBoost();
            break;
        case State::WaitingForTrebuchetMoment:
            AwaitSwing();
            break;
        case State::WaitingForSublevelChange:
            AwaitSecondCastle();
            break;
        default:
            break;
    }
}

void LevelBoostTutorialController::OnLateUpdate() {
    // Repeated late in the frame so that a switch-on by the battle does not last; HandOver stops
    // it by clearing the flag.
    if (_has_touch && BattleControls::Exist()) {
        BattleControls::TakeTouch();
    }
}

bool LevelBoostTutorialController::WaitsForTap() const {
    return AwaitsShotTap(_state) || _state == State::WaitingForTap_SecondSublevel;
}

void LevelBoostTutorialController::OnTap() {
    HidePrompt();
    // When the tap does not belong to the shot, the only prompt left is the one about the lights,
    // and its tap ends the lesson.
    if (!TakeShotTap(_state, [this] { Release(); })) {
        SetState(State::Final);
    }
}

void LevelBoostTutorialController::PointAtBoostButton() {
    // Without a start panel no hand appears, and the lesson simply goes on to the shot.
    if (LevelStartPanel* panel = Engine::gameUIController->levelStartPanel) {
        SceneObject& marker = *panel->Object().FindObject("TutorialHandMarker", Search::All);
        _tutorial = TutorialHelper::CreateTutorial(marker, TutorialHelper::TappingHand, false);
        panel->BoostTutorialMode = true;
    }
}

void LevelBoostTutorialController::AwaitBoost() {
    PlayWindow().ammoPanel->HideEffects();
    // The panel's cleared BoostTutorialMode is the signal that the hand has served its purpose.
    // This runs before the CanBegin check, so the hand goes even if the shot cannot begin yet.
    if (const LevelStartPanel* panel = Engine::gameUIController->levelStartPanel;
        _tutorial && panel && !panel->BoostTutorialMode) {
        _tutorial->Destroy();
    }
    if (!ScriptedShot::CanBegin()) {
        return;
    }
    // Requested in every update until the camera has arrived; the prompt comes only then, and the
    // change of state ends the requests.
    ScriptedShot::SendCameraToWeapon();
    if (Engine::camera->IsCameraAtWeapon()) {
        PlayWindow().TweenHideUI();
        Prompt(TutorialMessages::BoostsArePowerful);
        _state = State::WaitingForTap;
    }
}

void LevelBoostTutorialController::AwaitSwing() {
    // The callback gives the wait a way out to Final, so that the player gets the controls back.
    AwaitShotRelease(_state, trebuchet_first_fire_position, [this] { SetState(State::Final); });
}

void LevelBoostTutorialController::Release() {
    ScriptedShot::FireFromPosition(trebuchet_first_fire_position, ShotVelocity, ShotHitPoints);
    // Kept to notice the change of castle: while the reference holds, the one that was shot at
    // still stands.
    _sublevel = CurrentSublevel();
    _state = State::WaitingForSublevelChange;
}

void LevelBoostTutorialController::AwaitSecondCastle() {
    // Checked first, since after the battle's end no second castle would come and the lesson would
    // wait forever.
    if (Engine::GameCompleted()) {
        SetState(State::Final);
    } else if (_sublevel) {
        // A shot that fell short returns touch once, guarded by _has_touch. The state remains, so
        // the lights are still explained when the player has brought the castle down alone.
        if (_has_touch && ScriptedShot::HasFallenShort()) {
            HandOver();
        }
    } else if (PlayWindow().ammoPanel->sliding->IsUp() && !Engine::StoryActive()) {
        SetState(State::WaitingForTap_SecondSublevel);
    }
}

void LevelBoostTutorialController::PointAtLights() {
    // Set again because HandOver may have cleared it after a short shot; otherwise OnLateUpdate
    // would not keep the touch during this hint.
    _has_touch = true;
    BattleControls::TakeTouch();
    tut_text_bottom->SetText("You can turn the lights on if it's too dark.");
    ShowBubble(*text_bubble_bottom);
    pointing_finger->SetActive(true);
    finger_highlighter->Blink();
}

void LevelBoostTutorialController::Conclude() {
    // Final can be reached without the lights hint, in which case these two were not shown by
    // PointAtLights and hiding them is merely harmless.
    text_bubble_bottom->SetActive(false);
    pointing_finger->SetActive(false);
    Engine::gameController->levelResultLogic()->set_boost_tutorial_on_victory = true;
    // Taken by reference, so that the unlock lands in the game state itself, which is then marked
    // as changed.
    DataStateUI& ui = Engine::GameState().ui;
    ui.boostButtonUnlocked = true;
    ui.SetDirty();
    HandOver();
    AnalyticsManager::TutorialComplete(TemplateName);
    // No update or tap prompt matches Final, so nothing else happens in the lesson during this
    // short wait.
    CallAfter("Finish", FinishDelay, [this] { Finish(); });
}

void LevelBoostTutorialController::HandOver() {
    // Cleared before touch is returned, or the next late update would take it away again.
    _has_touch = false;
    BattleControls::ReturnTouch();
}

}  // namespace pelto
