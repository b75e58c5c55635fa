#include "castle/elements/MetalDetector.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/elements/ElectricSpread.h"
#include "castle/elements/ElementUtils.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/modifiers/Decorator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/ParticleSystemParams.h"

namespace pelto {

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

void MetalDetector::FitEffect(SceneObject& effect) const {
    ElementUtils::Wrap(effect, Object(), ElementUtils::LocalBox(Object()));
    for (ParticleSystem* system : effect.FindAll<ParticleSystem>()) {
        system->shape = ParticleShape::BoxShell;
        if (const auto* params = system->Get<ParticleSystemParams>()) {
            system->size = {params->startSize};
        } else if (const auto* block = Get<CastleBlock>()) {
            system->rate = block->volume * ElementUtils::DefaultVolumeToRate;
        }
    }
}

}  // namespace pelto
