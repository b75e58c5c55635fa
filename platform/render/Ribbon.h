#pragma once

#include <span>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Tinted.h"

namespace pelto {

/// An unlit strip through a list of points, turned to face the camera.
class Ribbon : public Renderer, public ITinted {
public:
    float startWidth = 0.1f;  ///< World units.
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    std::shared_ptr<Sprite> sprite;  ///< Stretched from start to end; optional.
    bool additive = false;

    void Describe(Fields& fields) override;

    /// Multiplies both colours.
    Color Tint() const override { return _tint; }
    void SetTint(const Color& color) override { _tint = color; }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter, const View& view) const override;

protected:
    virtual std::vector<Vec3> WorldPoints() const = 0;

private:
    Color _tint;
};

}  // namespace pelto
