#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class BackgroundSprite;

/// `Flat` lights every face with the sky's colour.
enum class AmbientMode { ThreeColors, Flat };
constexpr std::string_view EnumNames(AmbientMode) {
    return "ThreeColors Flat";
}

/// The root of a landscape: its ambient light, the fit of its far pictures, its weather and its night lights.
class BGEnvironment final : public Component {
public:
    Color skyColor;
    Color equatorColor;
    Color groundColor;
    Color edge_color_under_lights;
    Color edge_color_no_lights;
    AmbientMode ambientMode = AmbientMode::ThreeColors;
    Ref<SceneObject> backgrounds;
    Ref<SceneObject> bg_animation;
    Ref<SceneObject> lights;
    Ref<SceneObject> particles;
    bool nightBG = false;  ///< The battle offers the lights switch.
    float particles_x_offset = 0;

    void Describe(Fields& fields) override;

    void UpdateEnvironment();
    void UpdateBGScales();
    static void UpdateBGScale(BackgroundSprite& sprite, int sublevelCount);
    void UpdateParticlesPosition();
    void SwitchLights(bool on);
    void UpdateEdges();
    void GetColorsFromRenderSettings();

    /// Of the main camera.
    static float GetViewHeightAtDistance(float distance) { return GetViewSizeAtDistance(distance).y; }
    static Vec2 GetViewSizeAtDistance(float distance);

private:
    Color AmbientSky() const;
};

}  // namespace pelto
