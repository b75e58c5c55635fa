#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

class View;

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
    /// Where a lamp's light may fall, with room to spare.
    Bounds Reach() const;
};

/// A lamp that is drawn, and the share of its light that it gives.
struct LitLamp {
    const Light* lamp;
    float share;
};

/// Picks, frame after frame, the few lamps that light most of one camera's picture. When the pick changes, the lamp
/// left out fades away before the new one fades in, so that no light snaps on or off as the camera moves. A view that
/// has not been drawn for a while, or with another budget, gets its pick at once.
class LampChoice {
public:
    static constexpr float FadeSeconds = 0.2f;  ///< Of each fade. Shorter looks like a snap again.

    const std::vector<LitLamp>& Choose(const View& view, int budget, float now);

private:
    std::vector<LitLamp> _lit;
    std::vector<EntityId> _ids;
    float _last = -1;
    int _budget = 0;
};

}  // namespace pelto
