#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Slides a layer along with the camera, so that it seems farther away than it is.
class ParallaxMovement final : public Component {
public:
    Ref<SceneObject> childTransform;
    float ratioX = 0.05f;  ///< 0 stands still, 1 keeps pace with the camera.

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<SceneObject> _cameraTransform;
    Vec3 _position;
};

}  // namespace pelto
