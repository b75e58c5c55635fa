/*
 * Adjusts an object for level editing, and only when `Apply` is called; without the renderer or
 * body it needs, nothing changes.
 */
#include "castle/ground/EditingAids.h"

#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

namespace pelto {

void ScaleFromGround::Describe(Fields& fields) {
    fields("scaleEnabled", scaleEnabled);
    fields("groundY", groundY);
}

void ScaleFromGround::Apply() {
    const Renderer* renderer = Get<Renderer>();
    if (!scaleEnabled || !renderer) {
        return;
    }
    Vec3 position = Object().LocalPosition();
    // Half the height is added because the position is taken as the middle: a ground of 2 and a
    // height of 3 give 3.5.
    position.y = groundY + renderer->WorldBounds().Extents().y;
    Object().SetLocalPosition(position);
}

void RigidbodyConstraintRemover::Apply() {
    if (auto* body = Get<RigidBody>()) {
        body->SetConstraints(RigidBodyConstraints::None);
    }
}

}  // namespace pelto
