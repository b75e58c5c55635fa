/*
 * Lets an effect outlive the block it sits on. When the block is crushed, the effect can move up
 * to the sublevel, stop emitting and be handed back after a delay, and it can leave a copy in its
 * old place. The flags are independent, and moving comes before destroying.
 */
#include "castle/modifiers/Decorator.h"

#include "core/pool/ObjectPool.h"
#include "level/sublevels/Sublevel.h"
#include "platform/animation/Tween.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {

void Decorator::SetupParticleSystem(SceneObject& effect, bool looping, bool prewarm, bool emission) {
    for (ParticleSystem* system : effect.FindAll<ParticleSystem>()) {
        system->looping = looping;
        system->scaling = ParticleScaling::Shape;
        system->emitting = emission;
        // The system is stopped and emptied so that it starts afresh with prewarming already set.
        if (prewarm) {
            system->Stop();
            system->Clear();
            system->prewarm = true;
            system->Play();
        }
    }
}

void Decorator::Describe(Fields& fields) {
    fields("destroyOnCrushed", destroyOnCrushed);
    fields("reparentOnCrushed", reparentOnCrushed);
    fields("cloneBeforeReparent", cloneBeforeReparent);
    fields("lifetimeAfterReparent", lifetimeAfterReparent);
}

void Decorator::OnCrushed() {
    if (reparentOnCrushed) {
        ReparentFire();
    }
    // With both flags set the object still goes, and only a copy made by `ReparentFire` is left.
    if (destroyOnCrushed) {
        Object().Destroy();
    }
}

SceneObject* Decorator::SublevelTransform() {
    // Pooled flames move on from castle to castle, so an earlier answer holds only while they are still inside it.
    if (!_sublevel_transform || !Object().IsUnder(*_sublevel_transform)) {
        const Sublevel* sublevel = Object().FindAbove<Sublevel>();
        _sublevel_transform = sublevel ? &sublevel->Object() : nullptr;
    }
    return _sublevel_transform;
}

void Decorator::ReparentFire() {
    // The copy has to be made while the object is still under its old parent, whose place in the
    // scene it takes over. Its scale is then set to match.
    if (SceneObject* clone =
            cloneBeforeReparent ? ObjectPool::Create(&Object(), Object().Parent(), Position(), Rotation()) : nullptr) {
        clone->SetLocalScale(Object().LocalScale());
    }
    Object().SetParent(SublevelTransform());
    // Without prewarming nothing is cleared, so particles already in the air play out while no new
    // ones appear.
    SetupParticleSystem(Object(), false, false, false);
    // Zero still sets the timer; only a negative lifetime leaves the effect in the sublevel with
    // no end set here.
    if (lifetimeAfterReparent >= 0) {
        Tween::After(*this, lifetimeAfterReparent, [this] { EffectFactory::Destroy(&Object()); });
    }
}

}  // namespace pelto
