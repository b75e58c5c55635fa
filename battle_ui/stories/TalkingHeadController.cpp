/*
 * Shows timed lines in one panel while keeping the controls from the player. OnStart picks the
 * trigger: at once, after an awaited boost, or through a delegate that holds back the next castle
 * or the victory screen. Initiate then takes the controls, and after the initial delay OnUpdate
 * and finger taps both advance the steps through NextStoryStep. LeaveStage undoes the takeover and
 * returns the action that lets the battle continue.
 */
#include "battle_ui/stories/TalkingHeadController.h"

#include "battle/flow/GameController.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/tutorials/BattleControls.h"
#include "core/Engine.h"
#include "core/interface/ImageHighlighter.h"
#include "core/resources/ResourceFactory.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/Fingers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float SkippableSeconds = 0.01f;  ///< A line with less left is about to go by itself.
constexpr float EntranceSeconds = 0.35f;

void ReturnControls() {
    BattleControls::ShowPlayWindow();
    BattleControls::ReturnTouch();
}

void MoveOn() {
    // The controls go back even if the battle has been decided meanwhile; only the move is left
    // out.
    ReturnControls();
    // A goal can still fail while he talks.
    if (!Engine::GameCompleted()) {
        Engine::gameController->MoveToNextSublevel();
    }
}

void ShowVictory() {
    Engine::gameUIController->ShowLevelStats(true);
}

}  // namespace

void TalkingHeadController::Describe(Fields& fields) {
    fields("show_at_level_end", show_at_level_end);
    fields("show_at_sublevel_end", show_at_sublevel_end);
    fields("initial_delay", initial_delay);
    fields("emote_sounds", emote_sounds);
}

void TalkingHeadController::OnEnable() {
    Fingers::Up().Connect(this, [this](const Finger& finger) {
        if (!finger.cancelled && !finger.fromWheel) {
            OnFingerUp();
        }
    });
}

void TalkingHeadController::OnDisable() {
    Fingers::Disconnect(this);
}

void TalkingHeadController::OnStart() {
    if (steps.empty() || Engine::StoriesDisabled() || !BattleControls::Exist()) {
        // No delegate has been set at this point, so the battle goes on without being held back.
        Object().SetActive(false);
    } else if (show_at_sublevel_end || show_at_level_end) {
        SetupDelegates();
    } else if (IsBoostOnItsWay()) {
        // He would talk through the crate, under its dimmed screen: he waits until it has landed.
        _awaiting_boost = true;
    } else {
        Initiate();
    }
}

void TalkingHeadController::OnUpdate() {
    if (_awaiting_boost && !IsBoostOnItsWay()) {
        _awaiting_boost = false;
        Initiate();
    }
    if (!_readyToRoll || !BattleControls::Exist()) {
        return;
    }
    if (_current_delay > 0) {
        // The line changes in the update after the count runs out: a delay of 0.05 at 0.02 a frame
        // goes to 0.03, 0.01 and -0.01, and the fourth update moves on.
        _current_delay -= Clock::Delta();
    } else {
        NextStoryStep();
    }
}

void TalkingHeadController::OnLateUpdate() {
    if (!_ui_hidden || !BattleControls::Exist()) {
        return;
    }
    BattleControls::TakeTouch();
    // Touch is taken from Initiate on, but the play window stays as it is until the initial delay
    // has passed.
    if (_readyToRoll) {
        BattleControls::HidePlayWindow();
    }
}

void TalkingHeadController::OnDestroy() {
    // Not at once: the whole battle may be going down with the castle.
    if (_ui_hidden) {
        // LeaveStage itself runs right now, clearing the flags and the panel; only the action it
        // returns is put off. The game controller owns the timer because this object is going
        // away.
        Tween::After(Owner(Engine::gameController), 0, LeaveStage());
    }
}

bool TalkingHeadController::IsBoostOnItsWay() {
    const AmmoPanel* queue = AmmoPanel::Current();
    return queue && queue->IsWaitingForBoost();
}

void TalkingHeadController::SetupDelegates() {
    if (show_at_sublevel_end) {
        Engine::gameController->SetMoveToNextSublevelDelegate({this, [this] { OnMoveToNextSublevel(); }});
    } else {
        Engine::gameUIController->SetDelegateShowLevelStatsCall(
            {this, [this](bool victory) { OnLevelFinished(victory); }});
    }
}

void TalkingHeadController::OnMoveToNextSublevel() {
    Initiate();
}

void TalkingHeadController::OnLevelFinished(bool victory) {
    // A defeat goes straight to the statistics without a word being spoken.
    if (victory) {
        Initiate();
        return;
    }
    Engine::gameUIController->ShowLevelStats(false);
    // A play-on may yet turn it into a victory.
    SetupDelegates();
}

void TalkingHeadController::Initiate() {
    BattleControls::EndSpeedUp();
    // Makes OnLateUpdate hold the controls from this frame on, before the first line is due.
    _ui_hidden = true;
    CallAfter("GetReady", initial_delay, [this] {
        _readyToRoll = true;
        Engine::SetStoryActive(true);
    });
}

void TalkingHeadController::OnFingerUp() {
    if (!_readyToRoll || Engine::IsPaused() || !BattleControls::Exist()) {
        return;
    }
    // Before the first line the delay is 0, so a tap cannot skip anything then, though it still
    // clicks.
    if (_current_delay > SkippableSeconds) {
        _current_delay = 0;
        NextStoryStep();
    }
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void TalkingHeadController::NextStoryStep() {
    if (_step < steps.size()) {
        ShowTalkingHead(steps[_step++]);
    } else {
        EndStory();
    }
}

void TalkingHeadController::ShowTalkingHead(const StoryStep& s) {
    // The panel is built for the first line and reused for the others, so the entrance plays once.
    if (!_talking_head) {
        _talking_head = Scene::Instantiate(ResourceFactory::GetPrefab("TalkingHead"), Engine::workCanvas);
        _talking_head_text = _talking_head->Find<Label>(Search::All);
        _talking_head_highlight = _talking_head->Find<ImageHighlighter>(Search::All);
        _talking_head->SetLocalScale(0.0f);
        Tween::Scale(*_talking_head, Vec3(1), EntranceSeconds).SetEase(Ease::OutBack).SetRealTime();
    }
    _talking_head_text->SetText(s.text);
    _talking_head_highlight->Blink();
    _current_delay = s.delay;
    SoundManager::PlayRandomShot(emote_sounds);
}

void TalkingHeadController::EndStory() {
    // The action is fetched before the object is switched off and run last, when this controller
    // has nothing left to do.
    const Action resume = LeaveStage();
    Object().SetActive(false);
    resume();
}

Action TalkingHeadController::LeaveStage() {
    // Cleared first, or OnLateUpdate would take back the touch that the returned action gives.
    _ui_hidden = false;
    if (std::exchange(_readyToRoll, false)) {
        Engine::SetStoryActive(false);
    }
    if (_talking_head) {
        _talking_head->Destroy();
    }
    // These are free functions that use nothing of this controller, so the action stays valid
    // after its destruction. With both flags set, MoveOn wins.
    return {Engine::gameController, show_at_sublevel_end ? MoveOn : show_at_level_end ? ShowVictory : ReturnControls};
}

}  // namespace pelto
