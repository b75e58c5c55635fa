#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Marks a tile of the ground strip.
class PlatformBounds final : public Component {
public:
    float halfWidth = 35;  ///< World units.

    void Describe(Fields& fields) override { fields("halfWidth", halfWidth); }
};

}  // namespace pelto
