#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// What the tutorials of a battle share: a speech bubble, a tapping hand and an ear for taps anywhere on the screen.
/// All of it works on real time, since a tutorial stops the game to wait for the player.
class TutorialOverlay : public Component {
public:
    Ref<SceneObject> textBubble;
    Ref<Label> tutText;
    Ref<SceneObject> tappingHand;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The lesson goes on at the player's next tap.
    virtual bool WaitsForTap() const = 0;
    virtual void Finish() { Object().Destroy(); }

    void ShowTappingHand();
    void HideTappingHand();

protected:
    /// Only while `WaitsForTap`.
    virtual void OnTap() = 0;

    /// Pops the bubble up with its present text.
    static void ShowBubble(SceneObject& bubble);
    void ShowTutorialText(const std::string& text);
    void HideTutorialText();
    /// The bubble and the hand together.
    void Prompt(const std::string& text);
    void HidePrompt();
    /// Once the scripted swing has come to `release_position`, stops the game there and raises the hand for the tap
    /// that lets go. True from then on.
    bool PauseAtRelease(const Vec3& release_position);

    // The steps of a lesson's scripted shot, for a `State` that names `WaitingForTap` (to swing),
    // `WaitingForTrebuchetMoment` and `WaitingForSecondTap` (to let go).

    template <class State>
    static bool AwaitsShotTap(State state) {
        return state == State::WaitingForTap || state == State::WaitingForSecondTap;
    }
    /// The first tap starts the swing and the second lets go through `release`. False for a tap at another step.
    template <class State, class Release>
    static bool TakeShotTap(State& state, Release release) {
        if (state == State::WaitingForTap) {
            state = State::WaitingForTrebuchetMoment;
            StartScriptedSwing();
        } else if (state == State::WaitingForSecondTap) {
            release();
        } else {
            return false;
        }
        return true;
    }
    /// While the swing runs: waits for the tap at `release_position`, or calls `failed` if the swing came to nothing.
    template <class State, class Failed>
    void AwaitShotRelease(State& state, const Vec3& release_position, Failed failed) {
        if (PauseAtRelease(release_position)) {
            state = State::WaitingForSecondTap;
        } else if (HasScriptedSwingFailed()) {
            failed();
        }
    }

private:
    static void StartScriptedSwing();
    static bool HasScriptedSwingFailed();
};

}  // namespace pelto
