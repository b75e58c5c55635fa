#pragma once

#include "platform/math/Color.h"

namespace pelto {

/// A component that draws in a colour which can be changed and faded: an image, a label, a sprite or a mesh.
class ITinted {
public:
    virtual ~ITinted() = default;

    virtual Color Tint() const = 0;
    virtual void SetTint(const Color& color) = 0;

    float Alpha() const { return Tint().a; }
    void SetAlpha(float alpha) { SetTint(Tint().WithAlpha(alpha)); }
};

}  // namespace pelto
