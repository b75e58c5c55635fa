#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class BoxCollider;

/// Marks a block as electrified: it crackles, and passes the shock to all metal and flesh that touch it.
class MetalDetector : public Component {
public:
    /// Adds the object's block to the running shock, if it conducts and is not yet part of it.
    static void Electrocute(const SceneObject* object);

    void OnStart() override { CreateSpreadTrigger(); }
    void OnTriggerEnter(Collider& other) override;

    /// A defender whom the shock has reached, and who goes when it ends.
    bool IsOnCharacter() const { return _on_character; }
    /// Starts spreading afresh.
    void Electrocute();
    void DestroyTrigger();

private:
    void CreateSpreadTrigger();
    void FitEffect(SceneObject& effect) const;
    /// Of the first box in the subtree, or else of what is drawn.
    Vec3 ColliderSize() const;

    Ref<BoxCollider> _electric_trigger;
    Ref<SceneObject> _electric_effect;
    bool _on_character = false;
};

}  // namespace pelto
