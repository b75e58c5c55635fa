#pragma once

#include "platform/scene/Component.h"

namespace pelto {

enum class LightType { Sun, Point };
constexpr std::string_view EnumNames(LightType) {
    return "Sun Point";
}

/// A sun, which shines along its object's forward and replaces the scene's own, or a lamp. Only the newest sun and the
/// lamps that matter most to the picture are drawn.
class Light final : public Component {
public:
    LightType type = LightType::Point;
    Color color;
    float intensity = 1;
    float range = 10;   ///< World units at which a lamp's light ends.
    float flicker = 0;  ///< The share of its intensity by which it wavers, as a flame does.
    bool shadows = true;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Its colour at this moment's intensity.
    Vec3 Radiance() const;
};

}  // namespace pelto
