#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Sets its scene's gravity.
class SceneGravity final : public Component {
public:
    Vec3 gravity{0, -18, 0};  ///< Units a second squared.

    void Describe(Fields& fields) override { fields("gravity", gravity); }
    void OnCreate() override { Physics::SetGravity(gravity); }
};

}  // namespace pelto
