#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace pelto {

class Camera;
struct Finger;

/// Lets fingers zoom and pan an orthographic main camera inside a rectangle. The battle's own camera is a perspective
/// one, and does without it.
class BattleCameraScaler final : public Component {
public:
    float minScale = 1;
    float maxScale = 2;
    Ref<SceneObject> bottomLeftPos;
    Ref<SceneObject> topRightPos;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Moves the view back inside the rectangle.
    void FixCameraPosition(Camera& camera) const;

private:
    void OnFingerDown(const Finger& finger);
    void OnFingerSet(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    float _defaultOrthographicSize = 1;
    std::optional<int> _finger;
    bool _isPan = false;
};

}  // namespace pelto
