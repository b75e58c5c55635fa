/*
 * Runs a one-tap lesson on the score bar. Show starts it and takes touch away, the late update
 * waits for a moment when the bar can be pointed at, and the tap that arrives through OnTap ends
 * it. Touch is claimed anew each frame until Final gives it back and destroys the overlay.
 */
#include "battle_ui/tutorials/LevelScoreTutorialController.h"

#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/tutorials/BattleControls.h"
#include "core/interface/ImageHighlighter.h"
#include "core/reporting/AnalyticsManager.h"
#include "platform/ui/UiRect.h"

namespace pelto {

void LevelScoreTutorialController::Describe(Fields& fields) {
    TutorialOverlay::Describe(fields);
    fields("finger_highlighter", finger_highlighter);
}

void LevelScoreTutorialController::Show() {
    if (UiRect* rect = Get<UiRect>()) {
        rect->SetAnchoredPosition({0, 0});
    }
    Object().SetLocalScale(1);
    AnalyticsManager::TutorialStart(Name());
    SetState(State::LevelStartTap);
}

void LevelScoreTutorialController::SetState(State s) {
    _state = s;
    switch (s) {
        case State::LevelStartTap:
            BattleControls::TakeTouch();
            break;
        case State::WaitingForTap:
            ShowBubble(*textBubble);
            ShowTappingHand();
            finger_highlighter->Blink();
            break;
        case State::Final:
            BattleControls::ReturnTouch();
            AnalyticsManager::TutorialComplete(Name());
            Finish();
            break;
    }
}

void LevelScoreTutorialController::OnLateUpdate() {
    // Final has already returned touch, so taking it again below would undo that.
    if (_state == State::Final || !BattleControls::Exist()) {
        return;
    }
    BattleControls::TakeTouch();
    const PlayWindowUI& window = PlayWindow();
    // The finger waits until the goal bar is on screen, no story is running and the ammo panel
    // isn't waiting for a boost.
    if (_state == State::LevelStartTap && window.GoalBarShown() && !Engine::StoryActive() &&
        !window.ammoPanel->IsWaitingForBoost()) {
        SetState(State::WaitingForTap);
    }
}

}  // namespace pelto
