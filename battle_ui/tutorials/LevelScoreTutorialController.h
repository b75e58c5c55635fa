#pragma once

#include "battle_ui/tutorials/TutorialOverlay.h"

namespace pelto {

class ImageHighlighter;

/// On the first level that is won by score, points at the score bar until the player taps.
class LevelScoreTutorialController final : public TutorialOverlay {
public:
    enum class State { LevelStartTap, WaitingForTap, Final };

    static constexpr const char* TemplateName = "LevelScoreTutorial";

    Ref<ImageHighlighter> finger_highlighter;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void Show();
    void SetState(State s);
    bool WaitsForTap() const override { return _state == State::WaitingForTap; }

private:
    void OnTap() override { SetState(State::Final); }

    State _state = State::LevelStartTap;
};

}  // namespace pelto
