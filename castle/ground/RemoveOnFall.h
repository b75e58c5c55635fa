#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Destroys its object once that has fallen far below the world.
class RemoveOnFall final : public Component {
public:
    void OnUpdate() override {
        if (Position().y < LowestY) {
            Object().Destroy();
        }
    }

private:
    static constexpr float LowestY = -12;
};

}  // namespace pelto
