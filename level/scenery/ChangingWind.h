#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

/// The scene's wind, which now and then shifts to another strength. It only bends decorations.
class ChangingWind final : public Component {
public:
    static inline Ref<ChangingWind> instance;

    Vec2 wind_change_delay{0, 10};  ///< Least and most seconds.
    float current_wind = 0;         ///< World units that it pushes a decoration's top.
    Vec2 wind_range;
    Ease wind_ease_type = Ease::Linear;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartWind();
    void StopWind();
    void ChangeWind();
};

}  // namespace pelto
