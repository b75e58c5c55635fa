#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Dims its object's particles or image at night, when they would glare.
class AlphaDaylightAdjuster final : public Component {
public:
    float day_alpha_mult = 1;
    float night_alpha_mult = 0.5f;
    bool adjust_particle_system = true;
    bool adjust_image = true;
    bool adjust_image_tween_params = true;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::vector<float*> Alphas() const;

    float _alpha_mult = 1;
    /// A pooled effect is enabled many times, and each time starts from these.
    std::vector<float> _authored;
};

}  // namespace pelto
