/*
 * Frees the part from its block and gives it a solid collider and a moving body, so that it falls
 * by itself. This happens once, however often the crushing is reported.
 */
#include "castle/modifiers/DropOnCrushed.h"

#include "core/Engine.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace pelto {

void DropOnCrushed::OnCrushed() {
    if (std::exchange(_worked, true)) {
        return;
    }
    const Sublevel* sublevel = Engine::sublevelManager ? Engine::sublevelManager->CurrentLevel() : nullptr;
    Object().SetParent(sublevel ? &sublevel->Object() : nullptr);
    if (auto* box = Object().Find<BoxCollider>()) {
        // A trigger would fall through everything, so the box is made solid.
        box->SetTrigger(false);
    } else {
        Object().Add<BoxCollider>().FitToMesh();
    }
    RigidBody& body = Object().GetOrAdd<RigidBody>();
    body.SetKinematic(false);
    body.SetUseGravity(true);
}

}  // namespace pelto
