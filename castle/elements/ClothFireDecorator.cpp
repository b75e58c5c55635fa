/*
 * Burns a cloth away in timed steps: StartFire schedules DoSetOnFire, which attaches the flames
 * and schedules BurntDown, which scores, leaves the flames to die down, puffs dust and removes the
 * flag. The sequence runs once for a component, since `_on_fire` is never cleared. Flames and dust
 * are sized by the same routine, from the drawn cloth where there is one.
 */
#include "castle/elements/ClothFireDecorator.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/elements/ElementUtils.h"
#include "castle/modifiers/Decorator.h"
#include "castle/units/Flag.h"
#include "platform/render/Cloth.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {

namespace {

constexpr float DustSeconds = 2;
constexpr float FlameVolume = 2;  ///< A cloth has none of its own for the effects to go by.
constexpr float DustVolume = 10;
constexpr float EffectMargin = 0.05f;
constexpr int BurntFlagScore = 200;

}  // namespace

void ClothFireDecorator::SetOnFire(SceneObject* cloth) {
    if (cloth) {
        cloth->Add<ClothFireDecorator>().StartFire();
    }
}

void ClothFireDecorator::StartFire() {
    // Setting the flag and reading its old value in one step lets SetOnFire and the later OnStart
    // both call this, with only one ignition scheduled.
    if (!std::exchange(_on_fire, true)) {
        CallAfter("DoSetOnFire", startFireDelay, [this] { DoSetOnFire(); });
    }
}

void ClothFireDecorator::DestroyDecorator() {
    EffectFactory::Destroy(_fire_effect);
    RemoveImmediate();
}

void ClothFireDecorator::DoSetOnFire() {
    _fire_effect = EffectFactory::Create("FireEffect", Position(), false, -1);
    if (_fire_effect) {
        FitEffectToCollider(*_fire_effect, ParticleShape::BoxShell, FlameVolume);
        Decorator::SetupParticleSystem(*_fire_effect, true, false, true);
    }
    CallAfter("BurntDown", fireTime, [this] { BurntDown(); });
}

void ClothFireDecorator::BurntDown() {
    Flag* flag = Get<Flag>();
    if (!flag || flag->HasBeenDestroyed()) {
        return;
    }
    EffectFactory::GiveScore(Position(), BurntFlagScore, nullptr, nullptr, BlockMaterial::Wood);
    // The flames hang on this object, so they must be moved off before the block or flag below is
    // destroyed.
    ElementUtils::LetDieDown(std::exchange(_fire_effect, nullptr));
    PopDust();
    if (auto* block = Get<CastleBlock>()) {
        block->DestroyBlock();
    } else {
        flag->OnCrushed();
        Object().Destroy();
    }
}

void ClothFireDecorator::PopDust() {
    if (SceneObject* dust = EffectFactory::Create("BurnDust", Position(), false, DustSeconds)) {
        FitEffectToCollider(*dust, ParticleShape::Box, DustVolume);
        ElementUtils::MoveToSublevel(*dust);
    }
}

void ClothFireDecorator::FitEffectToCollider(SceneObject& effect, ParticleShape shape, float volume) const {
    const Cloth* cloth = Object().Find<Cloth>();
    // The drawn cloth gives its bounds in world space, and the inverse matrix brings them into the
    // local space that Wrap expects. Without a Cloth, the box round the colliders stands in.
    const Bounds box = cloth
                           ? cloth->Get<MeshRenderer>()->WorldBounds().Transformed(glm::inverse(Object().WorldMatrix()))
                           : ElementUtils::LocalBox(Object());
    ElementUtils::Wrap(effect, Object(), box);
    for (ParticleSystem* system : effect.FindAll<ParticleSystem>()) {
        system->shape = shape;
        // Must follow Wrap, which has just set this with a wider margin. A cloth 2 units wide ends
        // up with 2.05 here, not 2.25.
        system->shapeScale = box.Size() + EffectMargin;
        ElementUtils::FitRateToVolume(*system, volume);
    }
}

}  // namespace pelto
