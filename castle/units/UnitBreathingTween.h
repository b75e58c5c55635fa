#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Squashes its object gently for ever, starting at a random moment so that neighbours are out of step.
class UnitBreathingTween final : public Component {
public:
    float y_change = 0.95f;   ///< Factor on the height when it has breathed out.
    float tween_time = 0.1f;  ///< Seconds to breathe in, or out.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

    void StartAnimation();
    void StopAnimation();

private:
    float _default_scale_y = 1;
};

}  // namespace pelto
