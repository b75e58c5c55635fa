#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// One knot of a `VerletParticleSystem`. Its velocity is the step from `OldPosition` to where it is.
class FParticle final : public Component {
public:
    Vec3 OldPosition;
    bool bFree = true;  ///< False for the two ends, which are held.

    /// Puts it there, at rest.
    void Place(const Vec3& position) {
        Object().SetPosition(position);
        OldPosition = position;
    }
};

}  // namespace pelto
