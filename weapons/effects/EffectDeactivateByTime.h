#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Switches its object off a while after each activation.
class EffectDeactivateByTime final : public Component {
public:
    float DeactivateTime = 3;  ///< Seconds from its first frame.

    void Describe(Fields& fields) override { fields("DeactivateTime", DeactivateTime); }
    void OnEnable() override { canUpdateState = true; }
    void OnDisable() override { CancelCalls(); }

    void OnUpdate() override {
        if (std::exchange(canUpdateState, false)) {
            CallAfter("DeactivateThis", DeactivateTime, [this] { DeactivateThis(); });
        }
    }

    void DeactivateThis() { Object().SetActive(false); }

private:
    bool canUpdateState = false;
};

}  // namespace pelto
