#pragma once

#include "battle_ui/tutorials/TwoBubbleTutorial.h"

namespace pelto {

class Sublevel;

/// At a level's second castle, fills the score bar and explains what that gives. No level uses it at present: whoever
/// puts it in a battle starts it with `SetState`.
class LevelSuperShotTutorialController final : public TwoBubbleTutorial {
public:
    enum class State { Sublevel2_WaitingForTweenEnd, Sublevel2_WaitingForTap, Sublevel2_SuperShotResult };

    static inline bool TutorialActive = false;

    void OnEnable() override;
    void OnDisable() override;
    /// Both bubbles fade away: the template may carry them shown.
    void OnStart() override { HideTutorialText(); }
    void OnUpdate() override;

    void SetState(State s);
    bool WaitsForTap() const override { return _state == State::Sublevel2_WaitingForTap; }

private:
    void OnTap() override { Sublevel2_WaitingForTap_TAP(); }
    bool HasArrived() const;
    void Explain();
    void Sublevel2_WaitingForTap_TAP();

    State _state = State::Sublevel2_WaitingForTweenEnd;
    Ref<Sublevel> _sublevel;
    bool _sublevel2_tapped = false;
    bool _praised = false;
};

}  // namespace pelto
