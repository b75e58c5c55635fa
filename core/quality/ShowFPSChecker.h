#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Shows the `FrameRateCounter` of its object only if the player has asked for it.
class ShowFPSChecker final : public Component {
public:
    void OnStart() override { CheckFPS(); }

    void CheckFPS();
};

}  // namespace pelto
