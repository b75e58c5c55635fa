/*
 * Runs the lesson as a state machine. OnUpdate polls for events in the world, such as the story's
 * end, the camera's arrival, the swing or the fall of the castle, while OnTap answers the prompts.
 * As long as _ui_hidden is set, OnLateUpdate keeps touch and play window from the player; HandOver
 * ends that. If the swing fails or the shot falls short, GiveUp returns the controls and the
 * coins, so the player is not left stuck.
 */
#include "battle_ui/tutorials/Level1TutorialController.h"

#include "battle/camera/CameraController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/stories/StoryController.h"
#include "battle_ui/tutorials/BattleControls.h"
#include "battle_ui/tutorials/ScriptedShot.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/input/Fingers.h"

namespace pelto {
namespace {

constexpr float FirstLookSeconds = 2;  ///< The castle is shown for at least this long.
constexpr float PraiseDelay = 2;       ///< Seconds from the shot.
constexpr float ZoomHintSeconds = 4;
constexpr float FarewellDelay = 1;  ///< Seconds from the end of the hint.
constexpr int Pinches = 4;
constexpr Vec3 ShotVelocity{2, 0, 0};
constexpr float ShotHitPoints = 100;

}  // namespace

void Level1TutorialController::Describe(Fields& fields) {
    TwoBubbleTutorial::Describe(fields);
    fields("touchBlockDelay", touchBlockDelay);
    fields("speed_up_button", speed_up_button);
    fields("left_finger", left_finger);
    fields("right_finger", right_finger);
    fields("left_finger_pos", left_finger_pos);
    fields("right_finger_pos", right_finger_pos);
    fields("finger_tween_time", finger_tween_time);
    fields("trebuchet_first_fire_position", trebuchet_first_fire_position);
    fields("trebuchet_second_fire_position", trebuchet_second_fire_position);
}

void Level1TutorialController::DescribeHandlers(Handlers& handlers) {
    handlers("OnSpeedUpButtonTapped", [this] { OnSpeedUpButtonTapped(); });
}

void Level1TutorialController::OnEnable() {
    TwoBubbleTutorial::OnEnable();
    // Already as a finger lands, so that the pinch which the hint asks for works.
    Fingers::Down().Connect(this, [this](const Finger&) { Level1_5_Sublevel2_WaitingForTap_TAP(); });
    Active = true;
}

void Level1TutorialController::OnDisable() {
    TwoBubbleTutorial::OnDisable();
    Active = false;
}

void Level1TutorialController::SetState(State s) {
    _state = s;
    // Only this state needs preparation. The later ones are assigned to _state directly by the
    // code that brings them about.
    if (s != State::Level1_1_WaitingForDialogEnd) {
        return;
    }
    const auto* story = CurrentSublevel()->Object().Find<StoryController>(Search::All);
    // Without a story this stays empty, and AwaitStory moves on in its first update.
    _sublevel1_story_controller = story ? &story->Object() : nullptr;
    _ui_hidden = true;
    _init_time = Clock::Now();
    // Coins stay off until SpawnCoins, which both the normal ending and GiveUp reach.
    Engine::gameUIController->coinSpawner->spawnDisabled = true;
    BattleControls::TakeTouch();
}

void Level1TutorialController::OnUpdate() {
    if (!BattleControls::Exist()) {
        return;
    }
    switch (_state) {
        case State::Level1_1_WaitingForDialogEnd:
            AwaitStory();
            break;
        case State::Level1_1_WaitingForCameraPosition:
            AwaitCamera();
            break;
        case State::Level1_2_WaitingForTrebuchetMoment:
            AwaitSwing();
            break;
        case State::Level1_4_TweeningToSecondLevel:
            AwaitSecondCastle();
            break;
        default:
            break;
    }
}

void Level1TutorialController::OnLateUpdate() {
    if (_ui_hidden && BattleControls::Exist()) {
        BattleControls::HidePlayWindow();
        BattleControls::TakeTouch();
    }
}

bool Level1TutorialController::WaitsForTap() const {
    const bool prompting = _state == State::Level1_11_WaitingForTap || _state == State::Level1_3_WaitingForTap;
    // Measured in real time because the second prompt appears with the game clock stopped. With a
    // delay of 1, a prompt shown at 10.0 ignores a tap at 10.5 and accepts one at 11.0. The zoom
    // hint has no such wait.
    return (prompting && Clock::RealNow() - _touch_block_time >= touchBlockDelay) ||
           _state == State::Level1_5_Sublevel2_WaitingForTap;
}

void Level1TutorialController::OnTap() {
    if (_state == State::Level1_5_Sublevel2_WaitingForTap) {
        Level1_5_Sublevel2_WaitingForTap_TAP();
        return;
    }
    HideTutorialText();
    HideTappingHand();
    if (_state == State::Level1_3_WaitingForTap) {
        Release();
        return;
    }
    // Of the two shot prompts only the first gets this far: its tap starts the swing, and the
    // second one's tap has already released the shot above.
    ScriptedShot::StartSwing();
    _state = State::Level1_2_WaitingForTrebuchetMoment;
}

void Level1TutorialController::OnSpeedUpButtonTapped() {
    SoundManager::PlayOneShot(Sounds::click_positive);
    // The name carries the opposite of the present mode: with speed-up off it ends in "True".
    AnalyticsManager::ButtonTapped(Concat("tutorial1_skip_", Engine::SpeedUpMode() ? "False" : "True"));
    if (_sublevel1_story_controller) {
        _sublevel1_story_controller->Get<StoryController>()->SkipStep();
    }
}

void Level1TutorialController::ShowFingerAnimation() {
    pointing_finger->SetActive(true);
    for (const auto& [finger, goal] : {std::pair(left_finger, left_finger_pos), {right_finger, right_finger_pos}}) {
        // Four loops of the default 1 second fill the 4 seconds for which the hint stays.
        Tween::Move(*finger, goal->Position(), finger_tween_time).SetEase(Ease::OutCirc).SetLoops(Pinches);
    }
}

void Level1TutorialController::Ask(const std::string& text, State waiting) {
    ShowTutorialText(text, false);
    ShowTappingHand();
    _touch_block_time = Clock::RealNow();
    _state = waiting;
}

void Level1TutorialController::AwaitStory() {
    if (_sublevel1_story_controller && _sublevel1_story_controller->IsActiveSelf()) {
        return;
    }
    BattleControls::EndSpeedUp();
    speed_up_button->SetActive(false);
    _state = State::Level1_1_WaitingForCameraPosition;
}

void Level1TutorialController::AwaitCamera() {
    if (!ScriptedShot::CanBegin()) {
        return;
    }
    if (Engine::camera->IsCameraAtWeapon()) {
        Ask("Tap to start aiming...", State::Level1_11_WaitingForTap);
    } else if (Clock::Now() - _init_time > FirstLookSeconds) {
        ScriptedShot::SendCameraToWeapon();
    }
}

void Level1TutorialController::AwaitSwing() {
    if (ScriptedShot::HasSwingReached(trebuchet_first_fire_position)) {
        // Freezes the swing at the release point, leaving the player as long as needed to tap.
        Clock::SetTimeScale(0);
        ScriptedShot::ShowPath();
        Ask("Tap again to shoot!", State::Level1_3_WaitingForTap);
    } else if (ScriptedShot::HasSwingFailed()) {
        GiveUp();
        Finish();
    }
}

void Level1TutorialController::Release() {
    ScriptedShot::HidePath();
    ScriptedShot::FireFromPosition(trebuchet_first_fire_position, ShotVelocity, ShotHitPoints);
    Cheer("Great Job!", PraiseDelay);
    _init_time = Clock::Now();
    // Remembers the castle that was shot at; AwaitSecondCastle takes the emptied reference as the
    // sign that it is gone.
    _sublevel = CurrentSublevel();
    _state = State::Level1_4_TweeningToSecondLevel;
}

void Level1TutorialController::AwaitSecondCastle() {
    if (Engine::GameCompleted()) {
        GiveUp();
        Finish();
        return;
    }
    if (_sublevel) {
        // After a weak shot the player finishes the castle unaided. The state stays the same, so
        // the zoom hint still follows at the next one, and the cleared _ui_hidden keeps this from
        // repeating.
        if (_ui_hidden && ScriptedShot::HasFallenShort()) {
            GiveUp();
        }
        return;
    }
    // The hint waits until the ammo panel has slid up and no story is speaking.
    if (!PlayWindow().ammoPanel->sliding->IsUp() || Engine::StoryActive()) {
        return;
    }
    ShowTutorialText("You can zoom out if you need a better perspective.", false);
    ShowFingerAnimation();
    Engine::ResetTimeScale();
    HandOver();
    // Has to follow HandOver, which may just have given the touch back. With _ui_hidden cleared,
    // OnLateUpdate no longer repeats it, so it is taken once for the hint.
    BattleControls::TakeTouch();
    _state = State::Level1_5_Sublevel2_WaitingForTap;
    CallAfter("EndZoomHint", ZoomHintSeconds, [this] { Level1_5_Sublevel2_WaitingForTap_TAP(); });
}

void Level1TutorialController::HandOver() {
    // Does nothing the second time, so the call after an earlier GiveUp neither fades the window
    // in again nor returns touch.
    if (std::exchange(_ui_hidden, false)) {
        BattleControls::ShowPlayWindow();
        BattleControls::ReturnTouch();
    }
}

void Level1TutorialController::GiveUp() {
    HandOver();
    SpawnCoins();
}

void Level1TutorialController::SpawnCoins() {
    Engine::gameUIController->coinSpawner->spawnDisabled = false;
}

void Level1TutorialController::Level1_5_Sublevel2_WaitingForTap_TAP() {
    // A landing finger, a tap and the timer all lead here. The first to come changes the state,
    // and the rest are turned away.
    if (_state != State::Level1_5_Sublevel2_WaitingForTap || !BattleControls::Exist()) {
        return;
    }
    _state = State::Level1_8_Sublevel3_Final;
    EndExplanation();
    SpawnCoins();
    CheerAndFinish("Crash that creaky castle!", FarewellDelay);
    AnalyticsManager::TutorialComplete(TemplateName);
}

}  // namespace pelto
