/*
 * Gives battle lessons their tap listener, bubble, hand and scripted swing. While enabled, it
 * hears of lifted fingers and calls OnTap only if the lesson says through WaitsForTap that it is
 * waiting. A class that overrides OnEnable, OnDisable or Describe has to call the version here as
 * well, or it loses the taps or the shared fields.
 */
#include "battle_ui/tutorials/TutorialOverlay.h"

#include "battle_ui/tutorials/ScriptedShot.h"
#include "core/Engine.h"
#include "core/interface/TweenImageAnimator.h"
#include "core/sound/SoundManager.h"
#include "platform/input/Fingers.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float PopSeconds = 0.3f;
constexpr float PopFromScale = 0.8f;

}  // namespace

void TutorialOverlay::Describe(Fields& fields) {
    fields("textBubble", textBubble);
    fields("tutText", tutText);
    fields("tappingHand", tappingHand);
}

void TutorialOverlay::OnEnable() {
    Fingers::Up().Connect(this, [this](const Finger& finger) {
        // A cancelled finger or one made by the wheel is no tap, and a paused battle must not let
        // the lesson move on.
        if (!finger.cancelled && !finger.fromWheel && Engine::gameController && !Engine::IsPaused() && WaitsForTap()) {
            OnTap();
        }
    });
}

void TutorialOverlay::OnDisable() {
    Fingers::Disconnect(this);
}

void TutorialOverlay::ShowTappingHand() {
    tappingHand->SetActive(true);
    tappingHand->Find<TweenImageAnimator>()->Play();
}

void TutorialOverlay::HideTappingHand() {
    tappingHand->Find<TweenImageAnimator>()->Stop();
    tappingHand->SetActive(false);
}

void TutorialOverlay::ShowBubble(SceneObject& bubble) {
    bubble.SetActive(true);
    bubble.SetLocalScale(PopFromScale);
    // Real time is needed because the game may stand at time scale 0, where the bubble would
    // otherwise stay at 0.8 of its size.
    Tween::Scale(bubble, Vec3(1), PopSeconds).SetEase(Ease::OutBack).SetRealTime();
    SoundManager::PlayOneShot(Sounds::popup);
}

void TutorialOverlay::ShowTutorialText(const std::string& text) {
    tutText->SetText(text);
    ShowBubble(*textBubble);
}

void TutorialOverlay::HideTutorialText() {
    textBubble->SetActive(false);
}

void TutorialOverlay::Prompt(const std::string& text) {
    ShowTutorialText(text);
    ShowTappingHand();
}

void TutorialOverlay::HidePrompt() {
    HideTutorialText();
    HideTappingHand();
}

// Lets the templates in the header start the swing without including ScriptedShot.h there.
void TutorialOverlay::StartScriptedSwing() {
    ScriptedShot::StartSwing();
}

bool TutorialOverlay::HasScriptedSwingFailed() {
    return ScriptedShot::HasSwingFailed();
}

bool TutorialOverlay::PauseAtRelease(const Vec3& release_position) {
    if (!ScriptedShot::HasSwingReached(release_position)) {
        return false;
    }
    // Stops the sling at the release point, where it stays until FireFromPosition resets the time
    // scale.
    Clock::SetTimeScale(0);
    ShowTappingHand();
    return true;
}

}  // namespace pelto
