/*
 * Filters finger taps and hands on those that pass. While the component is enabled, a tap with the
 * right count goes first to the objects under it in the world, if that is switched on, and then to
 * OnFingerTap. TappingFinger is set only around that last call, so OnTap3D receivers do not see
 * it.
 */
#include "battle/touch/FingerTap.h"

#include "battle/touch/ITappable3D.h"
#include "platform/input/Finger.h"
#include "platform/input/Fingers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace pelto {

void FingerTap::Describe(Fields& fields) {
    fields("IgnoreGuiFingers", IgnoreGuiFingers);
    fields("RequiredTapCount", RequiredTapCount);
    fields("OnFingerTap", OnFingerTap);
    fields("Tappable3DEnabled", Tappable3DEnabled);
    fields("search", search);
    fields("mask", mask);
}

void FingerTap::OnEnable() {
    Fingers::Tapped().Connect(this, [this](const Finger& finger) { FingerTapHandler(finger); });
}

void FingerTap::OnDisable() {
    Fingers::Disconnect(this);
}

void FingerTap::FingerTapHandler(const Finger& finger) {
    // What counts is where the finger went down, not where it was lifted. A required count of 2
    // refuses a single and a triple tap alike.
    if ((IgnoreGuiFingers && finger.startedOverUi) || (RequiredTapCount > 0 && finger.tapCount != RequiredTapCount)) {
        return;
    }
    if (Tappable3DEnabled) {
        Tap3D(finger);
    }
    _tapping = &finger;
    OnFingerTap();
    _tapping = nullptr;
}

void FingerTap::Tap3D(const Finger& finger) const {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(finger.position), Physics::Unlimited, mask);
    if (!hit) {
        return;
    }
    for (ITappable3D* receiver : Receivers(hit->collider->Object())) {
        // The single-result searches return a list of one even when they find nothing, so an entry
        // can be null.
        if (receiver) {
            receiver->OnTap3D(hit->point);
        }
    }
}

std::vector<ITappable3D*> FingerTap::Receivers(const SceneObject& hit) const {
    switch (search) {
        case SearchType::OnObject:
            return {hit.Get<ITappable3D>()};
        case SearchType::InParents:
            return {hit.FindAbove<ITappable3D>()};
        case SearchType::InChildren:
            return {hit.Find<ITappable3D>()};
        default:
            return hit.FindAll<ITappable3D>();
    }
}

}  // namespace pelto
