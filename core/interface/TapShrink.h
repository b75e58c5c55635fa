#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

struct Finger;

/// Shrinks an element while a finger is down anywhere on the screen.
class TapShrink final : public Component {
public:
    Ref<SceneObject> target;
    Vec3 scaleTo{0.9f};
    float scaleTime = 0.05f;       ///< Seconds, each way.
    bool deactivateOnTap = false;  ///< It answers only the first finger.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);

private:
    void GrowBack();

    /// Held until the target is back at it, so that a second finger cannot take a shrunken scale for the resting one.
    std::optional<Vec3> _initial_scale;
    TweenHandle _tween;
};

}  // namespace pelto
