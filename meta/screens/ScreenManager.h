#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

class ScreenState;

/// Shows one of the screens among its children at a time, and remembers the way back through popups.
class ScreenManager final : public Component {
public:
    /// A setting of the mixer, which is its master volume. Without one the volume is left alone.
    using Snapshot = std::optional<float>;

    std::vector<Ref<ScreenState>> previousStates;
    Ref<ScreenState> currentState;
    Snapshot pauseSnapshot;  ///< Not used: no screen pauses the game.
    Snapshot gameSnapshot;   ///< For the screen "GameState".
    Snapshot uiSnapshot;     ///< For all others.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    /// Null shows none.
    void ShowState(ScreenState* state);
    void ShowPreviousState();
    void ShowStateWithName(std::string_view state_name);

private:
    void Leave(ScreenState& state, const ScreenState* next);
    void Enter(ScreenState& state, ScreenState* from);
    void UpdateHistory(ScreenState* next);
    void UpdateMixer();

    Snapshot _currentSnapshot;
};

}  // namespace pelto
