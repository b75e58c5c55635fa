#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class LevelStartPVPUI;
class LevelStatsPVPUI;
class OpponentScoreBar;

/// For test scenes: turns the running battle into a match against its recording, which the game itself never does. It
/// introduces the rivals, runs the `OpponentPlayback` beside it on a copy of the castles, and shows who did better.
class TestDuel final : public Component {
public:
    Ref<LevelStartPVPUI> start;
    Ref<OpponentScoreBar> bar;
    Ref<LevelStatsPVPUI> result;

    void Describe(Fields& fields) override;
    void OnStart() override { StartRoutine(Play()); }

private:
    Routine Play();
    bool BeginPlayback();
    void ShowResult();
};

}  // namespace pelto
