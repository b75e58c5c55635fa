#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Shakes the main camera when it and this object's collider meet, as when a chunk is thrown at the player.
class ShakeCameraOnTrigger final : public Component {
public:
    float strength = 0;

    void Describe(Fields& fields) override { fields("strength", strength); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace pelto
