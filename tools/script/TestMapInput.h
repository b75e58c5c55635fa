#pragma once

#include "meta/screens/GlideUIScrollRect.h"
#include "platform/input/Fingers.h"

namespace pelto {

/// For test scenes: feeds the fingers to the `GlideUIScrollRect` beside it.
class TestMapInput final : public Component {
public:
    void OnStart() override { Get<GlideUIScrollRect>()->Init(); }

    void OnUpdate() override {
        const std::vector<Finger>& fingers = Fingers::All();
        if (std::ranges::any_of(fingers, &Finger::up)) {
            Get<GlideUIScrollRect>()->Stop();
        } else {
            Get<GlideUIScrollRect>()->ZoomYaw(fingers);
        }
    }
};

}  // namespace pelto
