#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tinted.h"

namespace pelto {

class Painter;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component, public ITinted {
public:
    Color color;
    bool blocksTouches = true;  ///< Whatever its alpha.

    void Describe(Fields& fields) override {
        fields("color", color);
        fields("blocksTouches", blocksTouches);
    }

    Color Tint() const override { return color; }
    void SetTint(const Color& tint) override { color = tint; }

    /// The painter is set to the object's space. `shade` multiplies every colour.
    virtual void Draw(Painter& painter, const Rect& rect, const Color& shade) = 0;
};

}  // namespace pelto
