/*
 * Waits for the camera to settle on the second castle, fills the score bar, explains it and holds
 * the controls until a tap, then cheers once the units are crushed. SetState picks the sublevel to
 * watch, and until it has done so HasArrived stays false. OnUpdate polls for the arrival and for
 * the result, and the tap leads from one to the other.
 */
#include "battle_ui/tutorials/LevelSuperShotTutorialController.h"

#include "battle/camera/CameraController.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/tutorials/BattleControls.h"
#include "battle_ui/widgets/SwitchSpriteButton.h"
#include "core/data/state/DataGameState.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"

namespace pelto {
namespace {

constexpr float InvitationDelay = 1;  ///< Seconds from the player's tap.

}  // namespace

void LevelSuperShotTutorialController::OnEnable() {
    TwoBubbleTutorial::OnEnable();
    TutorialActive = true;
}

void LevelSuperShotTutorialController::OnDisable() {
    TwoBubbleTutorial::OnDisable();
    TutorialActive = false;
}

void LevelSuperShotTutorialController::SetState(State s) {
    _state = s;
    // The list counts from 0, so with two sublevels entry 1 is the second castle. With a single
    // one there is nothing to pick and _sublevel is left alone.
    if (s == State::Sublevel2_WaitingForTweenEnd && Engine::sublevelManager->SublevelCount() > 1) {
        _sublevel = Engine::sublevelManager->Levels()[1];
    }
}

void LevelSuperShotTutorialController::OnUpdate() {
    if (!BattleControls::Exist()) {
        return;
    }
    if (_state == State::Sublevel2_WaitingForTweenEnd && HasArrived()) {
        Explain();
    } else if (_state == State::Sublevel2_SuperShotResult && !_praised && Engine::Level()->AllSublevelUnitsCrushed()) {
        // Set before the cheer, because the units stay crushed in later frames and would be
        // cheered again.
        _praised = true;
        CheerAndFinish("Great Job!", 0);
    }
}

bool LevelSuperShotTutorialController::HasArrived() const {
    return _sublevel && _sublevel->Object().IsActive() && !Engine::SublevelCompleted() &&
           !Engine::camera->IsCameraTweeningToCastle();
}

void LevelSuperShotTutorialController::Explain() {
    _state = State::Sublevel2_WaitingForTap;
    ShowTutorialText("You get a <color=#E13319>Super Shot</color> every time the score bar gets filled!", false);
    BlackPanel().SetActive(true);
    BlackPanel().SetSiblingIndex(PlayWindow().lightsButton->Object().SiblingIndex());
    pointing_finger->SetActive(true);
    Engine::ResetTimeScale();
    BattleControls::TakeTouch();
    _sublevel2_tapped = false;

    DataStateUI& ui = Engine::GameState().ui;
    ui.tutorialShownSuperShot = true;
    ui.SetDirty();
    PlayWindow().scoreBar->SetIsFilled(true);
}

void LevelSuperShotTutorialController::Sublevel2_WaitingForTap_TAP() {
    // The exchange returns the old value: false for the first tap, which goes on, and true for a
    // repeated one, which must not cheer twice.
    if (std::exchange(_sublevel2_tapped, true)) {
        return;
    }
    _state = State::Sublevel2_SuperShotResult;
    EndExplanation();
    Cheer("Try it out on that castle!", InvitationDelay);
}

}  // namespace pelto
