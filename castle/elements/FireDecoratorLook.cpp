// How a burning block looks: its charring, its flames and its dust.

#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/CompositeBlock.h"
#include "castle/elements/ElementUtils.h"
#include "castle/elements/FireDecorator.h"
#include "castle/elements/FireDecoratorParams.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/modifiers/Decorator.h"
#include "core/sound/SoundManager.h"
#include "platform/animation/Tween.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/ParticleSystemParams.h"

namespace pelto {

namespace {

constexpr float CharringSeconds = 0.9f;
constexpr float SmallestEmissionSize = 0.01f;  ///< Anything less was never set.
constexpr float DustSeconds = 2;
constexpr float DustShare = 0.85f;  ///< Of the size of the flames' box.
constexpr MinMax DustSize{0.15f, 1};

/// A composite shows itself through its tiles.
std::vector<MeshRenderer*> RenderersOf(const SceneObject& block) {
    return block.Get<CompositeBlock>() ? block.FindAll<MeshRenderer>() : block.GetAll<MeshRenderer>();
}

}  // namespace

// Charring does not depend on the flames: if no effect can be created, the block still darkens,
// and the later steps accept a null `_fire_effect`.
void FireDecorator::DoSetOnFireAnimation() {
    const auto* params = Get<FireDecoratorParams>();
    SetMaterialColor(params ? params->burnedColor : FireDecoratorParams::DefaultBurnedColor, _tween_colors);

    _fire_effect = EffectFactory::Create("FireEffect", Position(), false, -1);
    if (_fire_effect) {
        FitEffect(*_fire_effect);
        Decorator::SetupParticleSystem(*_fire_effect, true, _prewarm, true);
    }
}

void FireDecorator::SetMaterialColor(const Color& color, bool tween) {
    for (MeshRenderer* renderer : RenderersOf(Object())) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            // The colours are all saved before blending begins, because each step blends from the
            // saved colour and not from the current one. Otherwise the shares would pile up from
            // step to step.
            _saved_colors.push_back({renderer, slot, renderer->OwnMaterial(slot).color});
        }
    }
    const auto blend = [this, color](float share) {
        for (const SavedColor& saved : _saved_colors) {
            if (saved.renderer) {
                // A channel that starts at 1 and is to reach 0.545 stands at about 0.773 when the
                // share is 0.5.
                saved.renderer->OwnMaterial(saved.slot).color = Lerp(saved.color, color, share);
            }
        }
    };
    if (tween) {
        // Tied to this component, so removing the fire also stops the charring, which could
        // otherwise paint over colours that RestoreColors has just put back.
        Tween::Progress(*this, CharringSeconds, blend);
    } else {
        blend(1);
    }
}

void FireDecorator::RestoreColors() {
    for (const SavedColor& saved : _saved_colors) {
        if (saved.renderer) {
            saved.renderer->OwnMaterial(saved.slot).color = saved.color;
        }
    }
}

void FireDecorator::FitEffect(SceneObject& effect) const {
    Bounds box = ElementUtils::LocalBox(Object());
    // A size set on the block replaces the measured one, but the flames stay centred on the
    // colliders.
    if (Length(_block->fireEmissionSize) > SmallestEmissionSize) {
        box = Bounds::Around(box.Center(), _block->fireEmissionSize);
    }
    ElementUtils::Wrap(effect, Object(), box);
    for (ParticleSystem* system : effect.FindAll<ParticleSystem>()) {
        system->shape = ParticleShape::Box;
        if (const auto* params = system->Get<ParticleSystemParams>()) {
            system->size = {params->startSize, params->startSizeMax};
        }
        ElementUtils::FitRateToVolume(*system, Volume());
    }
}

void FireDecorator::PopDust() const {
    // The flames serve as the pattern for the dust, so without them there is neither dust nor its
    // sound.
    const ParticleSystem* flames = _fire_effect ? _fire_effect->Find<ParticleSystem>() : nullptr;
    SceneObject* dust = flames ? EffectFactory::Create("BurnDust", Position(), false, DustSeconds) : nullptr;
    if (!dust) {
        return;
    }
    // Only the position matters here, hence the box without size. The shape scale that Wrap
    // derives from it is replaced in the loop below.
    ElementUtils::Wrap(*dust, Object(), Bounds::Around(_fire_effect->LocalPosition(), {}));
    const Vec3& scale = Object().LocalScale();
    for (ParticleSystem* system : dust->FindAll<ParticleSystem>()) {
        system->shape = flames->shape;
        // Flames 2 units wide give dust 1.7 wide, a little inside them.
        system->shapeScale = flames->shapeScale * DustShare;
        if (const auto* params = system->Get<ParticleSystemParams>()) {
            // The block's scale is divided out and the result kept in range. A start size of 0.5
            // on a block scaled 2 by 2 gives 0.125, which is raised to 0.15; scaled 1 by 0.5 it
            // gives 1, the upper limit.
            system->size = {std::clamp(params->startSize / (scale.x * scale.y), DustSize.min, DustSize.max)};
        }
        ElementUtils::FitRateToVolume(*system, Volume());
    }
    // The dust needed the block as its parent to be placed, and must leave it before the block is
    // destroyed.
    ElementUtils::MoveToSublevel(*dust);
    SoundManager::PlayRandomShot(SoundManager::LevelSoundList().ash);
}

void FireDecorator::ReparentFire() {
    // Clearing the reference lets this run twice, as when DestroyDecorator follows
    // BurnImmediately: the second call passes null, which LetDieDown ignores.
    ElementUtils::LetDieDown(std::exchange(_fire_effect, nullptr));
}

float FireDecorator::Volume() const {
    // Neither a replay's blocks nor props are ever measured.
    return _block->volume > 0 ? _block->volume : PhysicsUtils::CalcVolume(Object());
}

}  // namespace pelto
