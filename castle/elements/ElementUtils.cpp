/*
 * Measures an object in its own space and fits triggers and particle effects to the result.
 * LocalBox supplies the box that CreateSpreadTrigger enlarges and that callers can hand to Wrap,
 * while FitRateToVolume sets how much is emitted. Before an object goes, MoveToSublevel or
 * LetDieDown takes its effect off it.
 */
#include "castle/elements/ElementUtils.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/chunks/Chunk.h"
#include "castle/modifiers/Decorator.h"
#include "level/sublevels/Sublevel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/ParticleSystemParams.h"

namespace pelto {

namespace ElementUtils {
namespace {

constexpr float TriggerGrowth = 1.05f;
constexpr float EffectMargin = 0.25f;
constexpr float DyingSeconds = 3;

}  // namespace

BoxCollider& CreateSpreadTrigger(SceneObject& object) {
    const Bounds box = LocalBox(object);
    BoxCollider& trigger = object.Add<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetCenter(box.Center());
    // The growth is shared between both sides: a box 2 units wide gets a trigger of 2.1, reaching
    // 0.05 beyond each face.
    trigger.SetSize(box.Size() * TriggerGrowth);
    return trigger;
}

Bounds LocalBox(const SceneObject& object) {
    std::optional<Bounds> whole;
    const Mat4 toLocal = glm::inverse(object.WorldMatrix());
    for (const Collider* collider : object.FindAll<Collider>()) {
        if (collider->IsTrigger()) {
            continue;
        }
        const auto* box = dynamic_cast<const BoxCollider*>(collider);
        // A box goes straight from its own space into the object's, without the slack that world
        // bounds add round a turned shape. Other colliders have only their world bounds to offer.
        const Bounds part =
            box ? Bounds::Around(box->Center(), box->Size()).Transformed(toLocal * box->Object().WorldMatrix())
                : collider->WorldBounds().Transformed(toLocal);
        // Starting from the first part keeps a default Bounds out of the union. Only an object
        // without solid colliders gets that default.
        whole = whole.value_or(part);
        whole->Include(part);
    }
    return whole.value_or(Bounds());
}

void Wrap(SceneObject& effect, SceneObject& object, const Bounds& box) {
    effect.SetParent(&object);
    effect.SetLocalPosition(box.Center());
    effect.SetLocalRotation(Quat());
    effect.SetLocalScale(1);
    for (ParticleSystem* system : effect.FindAll<ParticleSystem>()) {
        system->scaling = ParticleScaling::Shape;
        system->shapeScale = box.Size() + EffectMargin;
    }
}

void FitRateToVolume(ParticleSystem& system, float volume) {
    auto* params = system.Get<ParticleSystemParams>();
    // A volume of 2 at the default of 4 gives 8 particles a second.
    system.rate = volume * (params ? params->volumeToRate : DefaultVolumeToRate);
    if (params) {
        params->volume = volume;
        params->UpdateParams();
    }
}

void MoveToSublevel(SceneObject& effect) {
    // The search goes up from the effect, so the effect must still hang below its sublevel when
    // this is called.
    const Sublevel* sublevel = effect.FindAbove<Sublevel>();
    effect.SetParent(sublevel ? &sublevel->Object() : nullptr);
}

void LetDieDown(SceneObject* effect) {
    if (effect) {
        MoveToSublevel(*effect);
        Decorator::SetupParticleSystem(*effect, false, false, false);
        EffectFactory::ScheduleDestroy(effect, DyingSeconds);
    }
}

bool IsReusableChunk(const CastleBlock& block) {
    const Chunk* chunk = block.Get<Chunk>();
    return chunk && chunk->parent;
}

}  // namespace ElementUtils

}  // namespace pelto
