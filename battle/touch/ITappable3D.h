#pragma once

#include "platform/math/Math.h"

namespace pelto {

/// Something in the world that answers a tap.
class ITappable3D {
public:
    virtual ~ITappable3D() = default;

    virtual void OnTap3D(const Vec3& point) = 0;
};

}  // namespace pelto
