#pragma once

#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace pelto {

/// What a camera starts from: the scene's graded sky, its own colour, or what was drawn before it.
enum class CameraClear { Sky, Color, Depth };
constexpr std::string_view EnumNames(CameraClear) {
    return "Sky Color Depth";
}

/// Draws the world over the whole screen, looking along its object's forward. Screen points are pixels and viewport
/// points run from 0 to 1, both from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height.
    float nearPlane = 0.5f;
    float farPlane = 2000;
    int depth = -1;  ///< Its place among cameras and canvases; higher is drawn later.
    LayerMask layers = LayerMask::All();
    LayerMask hiddenLayers;
    CameraClear clear = CameraClear::Sky;
    Color background = Color::Black();
    bool allowMSAA = true;
    /// Moves the picture without moving the object, so that game logic never sees a shake.
    Vec3 drawOffset;

    /// The running camera that is drawn first; null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    Ray ViewportRay(const Vec2& point) const;
    Ray ScreenRay(const Vec2& point) const;
    /// The width and height that fill the screen at that distance.
    Vec2 ViewSizeAt(float distance) const;
    bool Sees(const Bounds& bounds) const { return CurrentView().Sees(bounds); }
    bool Shows(int layer) const { return layers.Has(layer) && !hiddenLayers.Has(layer); }

    View CurrentView() const;
};

}  // namespace pelto
