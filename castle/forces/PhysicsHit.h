#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Sets off one blast where it appears.
class PhysicsHit final : public Component {
public:
    float explosionRadius = 5;
    float explosionForce = 150;
    float epicenterDamage = 250;

    void Describe(Fields& fields) override;
    void OnStart() override;
};

}  // namespace pelto
