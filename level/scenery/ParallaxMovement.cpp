/*
 * Sets a layer's local x to a fixed share of the camera's x in each late update.
 */
#include "level/scenery/ParallaxMovement.h"

#include "platform/render/Camera.h"

namespace pelto {

void ParallaxMovement::Describe(Fields& fields) {
    fields("childTransform", childTransform);
    fields("ratioX", ratioX);
}

void ParallaxMovement::OnStart() {
    if (const Camera* camera = Camera::Main(); camera && childTransform) {
        _cameraTransform = camera->Object();
        _position = childTransform->LocalPosition();
    }
}

void ParallaxMovement::OnLateUpdate() {
    if (_cameraTransform && childTransform) {
        // At ratio 0.05, a camera at x 40 puts the layer at 2. The layer's own starting x is not
        // kept, and its y is held from the start.
        childTransform->SetLocalPosition(
            {_cameraTransform->Position().x * ratioX, _position.y, childTransform->LocalPosition().z});
    }
}

}  // namespace pelto
