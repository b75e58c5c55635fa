#pragma once

#include "castle/forces/ISpawnCallback.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Pushes everything around it away without damaging it.
class PhysicsShockwave final : public Component, public ISpawnCallback {
public:
    float radius = 3;
    float force = 1000;
    bool startOnStart = false;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void Spawned(SceneObject&) override { DoShockwave(); }

    void DoShockwave();
};

}  // namespace pelto
