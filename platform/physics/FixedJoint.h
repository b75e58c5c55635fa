#pragma once

#include "platform/physics/Joint.h"

namespace pelto {

/// Welds two bodies together.
class FixedJoint final : public Joint {
private:
    LinkKind Kind() const override { return Weld{}; }
};

}  // namespace pelto
