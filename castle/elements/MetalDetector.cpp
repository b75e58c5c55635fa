/*
 * Spreads a shock from block to block. The static `Electrocute` adds the component to a block that
 * conducts and enlists it with `ElectricSpread`; at its start the component builds a trigger and a
 * pulse effect, and whatever enters the trigger goes through the static `Electrocute` in turn. A
 * block that already carries the component is passed over, so two touching blocks do not keep
 * shocking each other.
 */
#include "castle/elements/MetalDetector.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/elements/ElectricSpread.h"
#include "castle/elements/ElementUtils.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/modifiers/Decorator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/ParticleSystemParams.h"

namespace pelto {
namespace {

constexpr float PulseMargin = 0.25f;  ///< World units by which the pulse stands off its block.

}  // namespace

void MetalDetector::Electrocute(const SceneObject* object) {
    const CastleBlock* block = PhysicsUtils::TryGetCastleBlock(object);
    if (!block || !block->CanBeElectrocuted() || block->Get<MetalDetector>()) {
        return;
    }
    MetalDetector& detector = block->Object().Add<MetalDetector>();
    detector._on_character = block->info->material == BlockMaterial::Flesh;
    ElectricSpread::Enlist(detector);
}

void MetalDetector::OnTriggerEnter(Collider& other) {
    Electrocute(&other.Object());
}

void MetalDetector::Electrocute() {
    // The old trigger goes at once, because `FitEffect` counts the boxes on the object and would
    // count it beside the new one.
    DestroyTrigger();
    CreateSpreadTrigger();
}

void MetalDetector::DestroyTrigger() {
    if (_electric_trigger) {
        _electric_trigger->RemoveImmediate();
    }
    if (SceneObject* effect = std::exchange(_electric_effect, nullptr)) {
        effect->Destroy();
    }
}

void MetalDetector::CreateSpreadTrigger() {
    _electric_trigger = ElementUtils::CreateSpreadTrigger(Object());
    _electric_effect = EffectFactory::Create("ElectricPulse", Position(), false, -1);
    if (_electric_effect) {
        FitEffect(*_electric_effect);
        Decorator::SetupParticleSystem(*_electric_effect, true, false, true);
    }
}

// Takes the only box on the object, else the mesh, else a box around the colliders. The margin is
// added to each axis: a box of 2 by 1 by 1 gives a shape scale of 2.25 by 1.25 by 1.25, and a
// mesh, for which `size` stays 1, gives 1.25 throughout.
void MetalDetector::FitEffect(SceneObject& effect) const {
    // The spread trigger is a box too, so a block of a single box has its pulse play over its mesh.
    const std::vector<BoxCollider*> boxes = Object().GetAll<BoxCollider>();
    const MeshRenderer* renderer = Get<MeshRenderer>();
    const Mesh* mesh = boxes.size() != 1 && renderer ? renderer->SharedMesh().get() : nullptr;
    Vec3 centre;
    Vec3 size{1};
    if (boxes.size() == 1) {
        centre = Object().ToLocal(boxes.front()->WorldBounds().Center());
        size = boxes.front()->Size();
    } else if (!mesh) {
        centre = Object().ToLocal(PhysicsUtils::GetColliderBounds(Object(), false).Center());
        size = ColliderSize();
    }
    // Parented first, since the local values below are relative to the parent and `centre` is in
    // the block's space.
    effect.SetParent(&Object());
    effect.SetLocalPosition(centre);
    effect.SetLocalRotation(Quat());
    effect.SetLocalScale(1);
    for (ParticleSystem* system : effect.FindAll<ParticleSystem>()) {
        system->scaling = ParticleScaling::Shape;
        system->shape = mesh ? ParticleShape::Mesh : ParticleShape::BoxShell;
        system->shapeScale = size + PulseMargin;
        system->normalOffset = PulseMargin;
        if (mesh) {
            system->SetShapeMesh(*mesh);
        }
        // A system with params takes its size from them and keeps its rate; only one without them
        // has its rate set by the block's volume.
        if (const auto* params = system->Get<ParticleSystemParams>()) {
            system->size = {params->startSize};
        } else if (const auto* block = Get<CastleBlock>()) {
            system->rate = block->volume * ElementUtils::DefaultVolumeToRate;
        }
    }
}

Vec3 MetalDetector::ColliderSize() const {
    if (const auto* box = Object().Find<BoxCollider>()) {
        return box->Size();
    }
    const auto* renderer = Object().Find<MeshRenderer>();
    return renderer ? renderer->WorldBounds().Size() : Vec3(1);
}

}  // namespace pelto
