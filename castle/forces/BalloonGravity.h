#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class RigidBody;

/// Lifts a balloon.
class BalloonGravity final : public Component {
public:
    float force = 1;  ///< For each unit of the length of the balloon's scale.

    void Describe(Fields& fields) override { fields("force", force); }
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> _body;
};

}  // namespace pelto
