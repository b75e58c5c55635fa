#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// A single budget as a component of its own. Unlike those of a `PurifierList`, it lets a burst run past its maximum.
class Purifier final : public Component {
public:
    int maxCountPerFrames = 1;  ///< Units granted in one window.
    int numberOfFrames = 1;     ///< Frames in a window.

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    bool Available() { return CanFit(1); }
    /// Spends `n` units unless the budget is already used up.
    bool CanFit(int n);

private:
    int _currentCount = 0;
    int _currentFrame = 0;
};

}  // namespace pelto
