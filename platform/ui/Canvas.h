#pragma once

#include "platform/render/ScreenLayer.h"
#include "platform/scene/Component.h"

namespace pelto {

class Camera;

/// The root of a piece of interface. It covers the screen, and scales its object so that world positions below it are
/// pixels. Inside another canvas it only matters if it has an order of its own.
class Canvas final : public Component, private ScreenLayer {
public:
    static constexpr Vec2 SmallestSize{1024, 768};  ///< Canvas units. The screen's shape stretches one of the two.

    /// On one scale with the depths of cameras; lowest is drawn first. A root without one has order 0.
    std::optional<int> order;

    void Describe(Fields& fields) override { fields("order", order); }
    void OnPlaced(Keep keep) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsRoot() const;
    /// Whether it is drawn and touched by its own order instead of in its place in another canvas.
    bool StandsAlone() const { return order || IsRoot(); }

    /// Whether a walk down a canvas enters this child: it is active, and not a canvas that is off or stands alone.
    static bool IsInPlace(const SceneObject& child);

    /// Pixels for each canvas unit.
    static float ScaleFactor();
    /// In canvas units.
    static Vec2 Size();
    /// Canvas points are in canvas units from the centre of the screen.
    static Vec2 FromScreen(const Vec2& pixel);
    static Vec2 ToScreen(const Vec2& canvasPoint);
    /// Moves an element over a point of the 3D world.
    static void PlaceOver(SceneObject& element, const Camera& camera, const Vec3& worldPoint);

    /// The running canvases that stand alone, bottom first.
    static std::vector<Canvas*> Stack();
    /// A step of the frame: brings every running canvas up to date.
    static void ArrangeAll();

private:
    friend class UiRect;

    int DrawOrder() const override { return order.value_or(0); }
    void Draw(Painter& painter) override;
    void FitToScreen();

    bool _fitted = false;
};

}  // namespace pelto
