#pragma once

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Turns a projectile's model, whose nose is its +z, to face the way that it flies.
class RocketDirection final : public Component, public IRecyclable {
public:
    Ref<SceneObject> target;
    float rotation_speed = 1;  ///< How quickly it catches up, a second.
    bool x_constraint = true;  ///< It only pitches, and always faces right.

    void Describe(Fields& fields) override;
    void Restart() override;
    void Shutdown() override;
    void OnUpdate() override;
};

}  // namespace pelto
