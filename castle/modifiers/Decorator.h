#pragma once

#include "castle/blocks/ICrushListener.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Flames or smoke on a block, which may outlive it long enough for the particles in the air to play out.
class Decorator : public Component, public ICrushListener {
public:
    bool destroyOnCrushed = false;
    bool reparentOnCrushed = false;
    bool cloneBeforeReparent = false;
    float lifetimeAfterReparent = 2;  ///< Seconds; negative for ever.

    static void SetupParticleSystem(SceneObject& effect, bool looping, bool prewarm, bool emission);

    void Describe(Fields& fields) override;
    void OnCrushed() override;

    SceneObject* SublevelTransform();
    /// Leaves the block for the sublevel, and stops emitting.
    void ReparentFire();

private:
    Ref<SceneObject> _sublevel_transform;
};

}  // namespace pelto
