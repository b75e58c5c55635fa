#pragma once

#include "platform/data/Fields.h"

namespace pelto {

/// How a collider slides and bounces.
struct PhysicsSurface {
    float friction = 0.77f;  ///< The frictions of two touching surfaces are multiplied.
    float bounciness = 0;    ///< Share of the speed kept in a bounce. Two touching surfaces use their mean.

    void Describe(Fields& fields) {
        fields("friction", friction);
        fields("bounciness", bounciness);
    }

    bool operator==(const PhysicsSurface&) const = default;
};

}  // namespace pelto
