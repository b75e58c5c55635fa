/*
 * A routine advanced once a frame writes a shrinking offset of alternating sign into the camera
 * beside it. Starting stops the running routine first, so just one writes the offset, and both the
 * last pass and a stop set it back to zero.
 */
#include "battle/camera/CameraShaker.h"

#include "platform/render/Camera.h"

namespace pelto {

void CameraShaker::Describe(Fields& fields) {
    fields("shakeStrength", shakeStrength);
    fields("shakeRepeat", shakeRepeat);
    fields("shakeDuration", shakeDuration);
    fields("shakeStep", shakeStep);
    fields("shakeAngle", shakeAngle);
}

void CameraShaker::StartCameraShake(float shake_strength) {
    StopCameraShake();
    shakeStrength = shake_strength;
    cameraShaking = true;
    StartRoutine(Shake());
}

void CameraShaker::StopCameraShake() {
    StopRoutines();
    cameraShaking = false;
    SetOffset(0);
}

Routine CameraShaker::Shake() {
    float sign = 1;
    float sinceSwing = 0;
    for (int pass = 0; pass < shakeRepeat; ++pass) {
        for (float time = 0; time < shakeDuration; time += Clock::Delta()) {
            sinceSwing += Clock::Delta();
            if (sinceSwing > shakeStep) {
                sinceSwing = 0;
                // The strength falls in a straight line within a pass: at strength 1 and 0.5
                // seconds, a swing at 0.25 seconds measures 0.5.
                SetOffset(sign * shakeStrength * (1 - time / shakeDuration));
                sign = -sign;
            }
            co_await NextFrame();
        }
    }
    cameraShaking = false;
    SetOffset(0);
}

void CameraShaker::SetOffset(float offset) {
    if (auto* camera = Get<Camera>()) {
        camera->drawOffset = AngleAxis(shakeAngle, Object().Forward()) * Object().Right() * offset;
    }
}

}  // namespace pelto
