#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Shakes the picture of the camera on its object, back and forth and ever less. The object itself never moves.
class CameraShaker final : public Component {
public:
    float shakeStrength = 1;     ///< World units of the first swing.
    int shakeRepeat = 1;         ///< Passes, each of which starts at full strength.
    float shakeDuration = 0.5f;  ///< Seconds of one pass.
    float shakeStep = 0.03f;     ///< Seconds between two swings.
    float shakeAngle = 90;       ///< Degrees from the camera's right; 90 is up.

    void Describe(Fields& fields) override;
    void OnDisable() override { StopCameraShake(); }

    /// Replaces a running shake.
    void StartCameraShake(float shake_strength);
    void StopCameraShake();
    bool IsShaking() const { return cameraShaking; }

private:
    Routine Shake();
    void SetOffset(float offset);

    bool cameraShaking = false;
};

}  // namespace pelto
