#pragma once

#include "core/pool/ObjectPool.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Takes its object away once that has fallen far below the world. A pooled one goes back to its pool, which would
/// otherwise run out of copies for good.
class RemoveOnFall final : public Component {
public:
    void OnUpdate() override {
        if (Position().y < LowestY) {
            ObjectPool::Destroy(&Object());
        }
    }

private:
    static constexpr float LowestY = -12;
};

}  // namespace pelto
