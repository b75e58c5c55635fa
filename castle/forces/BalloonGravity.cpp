/*
 * Turns off the block's drag, then pushes its body up at each physics step outside the level's
 * build-up; scale (1, 2, 2), of length 3, triples `force`.
 */
#include "castle/forces/BalloonGravity.h"

#include "castle/blocks/CastleBlock.h"
#include "core/Engine.h"
#include "platform/physics/RigidBody.h"

namespace pelto {

void BalloonGravity::OnStart() {
    _body = Get<RigidBody>();
    if (auto* block = Get<CastleBlock>()) {
        block->SetSkipDrag(true);
    }
}

void BalloonGravity::OnPhysicsStep() {
    if (_body && !Engine::levelBuildUpActive) {
        _body->AddForce(Axis::Up * force * Length(Object().LocalScale()));
    }
}

}  // namespace pelto
