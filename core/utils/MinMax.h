/*
 * A stored pair of bounds whose order is not checked; `IsZero` allows for errors below 0.001.
 */
#pragma once

#include "platform/data/Fields.h"

namespace pelto {

struct MinMax {
    float min = 0;
    float max = 0;

    void Describe(Fields& fields) {
        fields("min", min);
        fields("max", max);
    }

    bool IsZero() const { return std::abs(min) < 0.001f && std::abs(max) < 0.001f; }
};

}  // namespace pelto
