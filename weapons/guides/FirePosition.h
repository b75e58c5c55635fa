#pragma once

#include "platform/data/Fields.h"

namespace pelto {

/// One sample of a stored flight, in world space.
struct FirePosition {
    float time = 0;  ///< Seconds from the start of the flight.
    Vec3 p;
    Quat r;
    Vec3 velocity;

    void Describe(Fields& fields) {
        fields("time", time);
        fields("p", p);
        fields("r", r);
        fields("velocity", velocity);
    }
};

}  // namespace pelto
