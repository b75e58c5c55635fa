/*
 * Passes its strength to the engine's camera shake, but only when the entering collider belongs to
 * the main camera's object.
 */
#include "weapons/effects/ShakeCameraOnTrigger.h"

#include "core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace pelto {

void ShakeCameraOnTrigger::OnTriggerEnter(Collider& other) {
    const Camera* camera = Camera::Main();
    if (camera && &other.Object() == &camera->Object()) {
        Engine::ShakeCamera(strength);
    }
}

}  // namespace pelto
