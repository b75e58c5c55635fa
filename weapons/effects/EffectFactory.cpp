/*
 * Puts pooled effects into the battle and turns damage into score. The `Create` overloads funnel
 * into one that checks the template, the spawn budget and whether the battle is shown before it
 * takes an object from the pool. Damage goes from `CalcScoreFromDamage` to `GiveScore`, which
 * raises the score event whether or not a label can follow. The budgets come from one shared list,
 * found at first need and kept until `Clear`. A timed return is a tween on the effect itself, so
 * cancelling the object's tweens also cancels its return.
 */
#include "weapons/effects/EffectFactory.h"

#include <array>

#include "battle/rewards/PlayerXP.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/tutorials/Level1TutorialController.h"
#include "castle/blocks/CastleBlock.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/events/GameEvents.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/base/Resettable.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/FloatingLabels.h"
#include "weapons/effects/Particle3D.h"
#include "weapons/effects/SpriteSpawner.h"

namespace pelto {
namespace {

using Budget = PurifierList::PurifierData;

constexpr int ScoreStep = 50;  ///< Points for one hit point of damage.
constexpr int LargestHitScore = 1000;
// The part of the score that a block earns when it is not an `initialBrick`.
constexpr float ChunkScoreShare = 0.25f;
constexpr int ScorePerSprite = 200;
constexpr int SmallestLabelledScore = 50;

constexpr float CoinForce = 1000;
constexpr float CoinBlastRadius = 10;
constexpr float CoinScatter = 1.5f;
constexpr float CoinJitter = 0.5f;

constexpr std::array Particle3DNames = {"Particle3D1", "Particle3D2", "Particle3D3", "Particle3D4", "Particle3D5"};
constexpr float VolumePerDebris = 5;
constexpr int ExtraGlassDebris = 2;
constexpr float DebrisForcePerSpeed = 10;
constexpr float DebrisBlastRadius = 5;

struct SceneBudgets {
    Ref<PurifierList> list;
};
Resettable<SceneBudgets> budgets;

// An object already in the scene is preferred, and the pool makes one from the prefab otherwise.
// Null when neither works or the object has no `PurifierList`.
PurifierList* FindPurifierObject() {
    const SceneObject* holder = Scene::FindObject("GamePurifier");
    if (!holder) {
        holder = ObjectPool::Create(ResourceFactory::GetPrefab("GamePurifier"));
    }
    return holder ? holder->Get<PurifierList>() : nullptr;
}

// A list that was found is reused. A failed search leaves the reference null, so the next request
// searches again.
Budget* BudgetNamed(std::string_view name) {
    if (!budgets->list) {
        budgets->list = FindPurifierObject();
    }
    return budgets->list ? budgets->list->GetByName(name) : nullptr;
}

// A budget that does not exist grants everything. `ShowScoreLabel` counts on this call spending a
// share, so ask once for each effect, not as a harmless query.
bool Grants(Budget* budget) {
    return !budget || budget->Available();
}

// False also when there is no interface at all, which is why `IsBattleShown` tests the controller
// separately.
bool IsBattleCovered() {
    return Engine::gameUIController && Engine::gameUIController->OverlayVisible();
}

/// A battle with its interface, and no panel over it: where effects are seen.
bool IsBattleShown() {
    return Engine::gameUIController && !IsBattleCovered();
}

// The division drops the remainder: 450 points ask for 2 sprites, and fewer than 200 ask for 0. A
// filled bar or a running level 1 tutorial gets none.
void SendSpritesToScoreBar(const Vec3& point, int score, BlockMaterial material) {
    const GameUIController* ui = Engine::gameUIController;
    const ScoreBar* bar = ui && ui->playWindow ? ui->playWindow->scoreBar.Get() : nullptr;
    if (bar && !bar->IsFilled() && ui->particleSpawner && !Level1TutorialController::Active) {
        ui->particleSpawner->SpawnFrom(point, true, score / ScorePerSprite, material);
    }
}

// Each axis is drawn on its own, so the offset lies in a cube and its length can exceed `reach`.
Vec3 RandomOffset(float reach) {
    return {CosmeticRandom::Range(-reach, reach), CosmeticRandom::Range(-reach, reach),
            CosmeticRandom::Range(-reach, reach)};
}

// The spread keeps pieces thrown together from vanishing in the same frame.
float RandomDebrisSeconds() {
    return CosmeticRandom::Range(2.0f, 3.0f);
}

}  // namespace

SceneObject* EffectFactory::Create(const Template& prefab, const Vec3& point, const Quat& rotation, SceneObject* parent,
                                   bool purify, float destroyIn) {
    // The template is tested first, so an empty one spends no budget. The budget is asked before
    // the battle's visibility, so an effect stopped by a panel has still used its share.
    if (!prefab || (purify && !Grants(GetGeneralPurifier())) || !IsBattleShown()) {
        return nullptr;
    }
    SceneObject* effect = ObjectPool::Create(prefab, parent ? parent : Engine::EffectParent(), point, rotation);
    if (destroyIn > 0) {
        ScheduleDestroy(effect, destroyIn);
    }
    return effect;
}

SceneObject* EffectFactory::Create(const Template& prefab, const Vec3& point, bool purify, float destroyIn) {
    return Create(prefab, point, Quat(), nullptr, purify, destroyIn);
}

SceneObject* EffectFactory::Create(std::string_view name, const Vec3& point, const Quat& rotation, SceneObject* parent,
                                   bool purify, float destroyIn) {
    return Create(ResourceFactory::GetPrefab(name), point, rotation, parent, purify, destroyIn);
}

SceneObject* EffectFactory::Create(std::string_view name, const Vec3& point, bool purify, float destroyIn) {
    return Create(name, point, Quat(), nullptr, purify, destroyIn);
}

void EffectFactory::ScheduleDestroy(SceneObject* object, float delay) {
    if (!object) {
        return;
    }
    // The delayed call comes back here through `Destroy` with a delay of 0 and takes the immediate
    // path below.
    if (delay > 0) {
        Tween::After(*object, delay, [object] { Destroy(object); });
        return;
    }
    // Tweens must end before the object goes back. Otherwise one left over, such as an earlier
    // scheduled return, could act on the object after the pool has handed it out again.
    CancelDestroy(object);
    ObjectPool::Destroy(object);
}

void EffectFactory::CancelDestroy(SceneObject* object) {
    if (object) {
        Tween::CancelAll(*object);
    }
}

// Damage beyond the remaining `hp` earns nothing. With 30 damage on 12 hit points an initial brick
// scores 12 * 50 = 600, and another block scores 12 * 0.25 = 3 points' worth, or 150. The clamp at
// 1000 / 50 = 20 caps one hit at 1000. Rounding comes before the multiplication, so results are
// multiples of 50 and a very small hit gives none.
void EffectFactory::CalcScoreFromDamage(const CastleBlock& block, const Vec3& point, float damage, float hp,
                                        SceneObject* parent, const Template& scorePrefab) {
    const float scored = std::min(damage, hp) * (block.initialBrick ? 1 : ChunkScoreShare);
    const int score = ScoreStep * RoundToInt(std::clamp<float>(scored, 0, LargestHitScore / ScoreStep));
    if (score > 0) {
        GiveScore(point, score, parent, scorePrefab, block.info ? block.info->material : BlockMaterial::Wood);
    }
}

// The level's multiplier is applied and rounded before doubling: a value of 50 at a `scoreMult` of
// 1.5 gives 75, or 150 with `double_score`.
void EffectFactory::GiveScore(const Vec3& point, int value, SceneObject* parent, const Template& scorePrefab,
                              BlockMaterial material) {
    const int score =
        RoundToInt(PlayerXP::GetXPLevelParams().scoreMult * static_cast<float>(value)) * (Engine::double_score ? 2 : 1);
    if (score <= 0) {
        return;
    }
    // The sprites go first, so whether the bar is filled is judged before listeners hear of this
    // score.
    SendSpritesToScoreBar(point, score, material);
    GameEvents::Dispatch<Events::ScoreReceived>(score);
    // A hit below the end of the world still counts, but gets no label.
    if (point.y >= Consts::EndOfWorldY && score >= SmallestLabelledScore) {
        ShowScoreLabel(score, point, scorePrefab, parent);
    }
}

SceneObject* EffectFactory::ShowScoreLabel(int value, const Vec3& point, const Template& scorePrefab,
                                           SceneObject* parent) {
    // In this order: a label that an overlay stops has still spent its share of the budget.
    if (!Engine::gameUIController || !Grants(GetScorePurifier()) || IsBattleCovered()) {
        return nullptr;
    }
    // The parent is passed on as it is, without the fallback to the effect parent that `Create`
    // has.
    SceneObject* label =
        ObjectPool::Create(scorePrefab ? scorePrefab : ResourceFactory::GetPrefab("ScoreLabel"), parent);
    if (label) {
        // `PlayScore` returns the label to the pool when its animation ends, so no destroy is
        // scheduled here and the caller must not keep the pointer for long.
        FloatingLabels::PlayScore(*label, value, point);
    }
    return label;
}

void EffectFactory::ThrowRandomComicMessage(const CastleBlock&, const Vec3& point, SceneObject* parent) {
    if (!Grants(GetComicLabelPurifier()) || !IsBattleShown()) {
        return;
    }
    const Template prefab = ResourceFactory::GetPrefab("ComicsFeedbackLabel");
    if (SceneObject* label = ObjectPool::Create(prefab, parent ? parent : Engine::EffectParent())) {
        // The word also returns itself to the pool once it has played.
        FloatingLabels::PlayComicWord(*label, point);
    }
}

void EffectFactory::ThrowCoinsFor(const CastleBlock& block, int count, float forceMultiplier, bool purify) {
    // The budget is asked once for the whole shower. The coins are then created with `purify` off,
    // so they are not charged again one by one.
    if ((purify && !Grants(GetGeneralPurifier())) || !IsBattleShown()) {
        return;
    }
    const Template prefab = ResourceFactory::GetPrefab("CoinParticle", "Particles");
    for (int thrown = 0; thrown < count; ++thrown) {
        const Vec3 start = block.Position() + RandomOffset(CoinScatter);
        const SceneObject* coin =
            Create(prefab, start, CosmeticRandom::Rotation(), nullptr, false, RandomDebrisSeconds());
        // The template is the same for all the coins, so after one refusal the rest are not tried.
        if (!coin) {
            return;
        }
        // The blast centre lies up to `CoinJitter` from the coin on each axis, so the coins fly
        // off in different directions.
        coin->Get<RigidBody>()->AddExplosionForce(CoinForce, start + RandomOffset(CoinJitter),
                                                  CoinBlastRadius * forceMultiplier);
    }
}

// The count grows with volume and is at least 1: a volume of 12 gives ceil(12 / 5) = 3 pieces, or
// 5 for glass. A block without `info` is treated as wood.
void EffectFactory::Throw3DParticlesFor(const CastleBlock& block) {
    const BlockMaterial material = block.info ? block.info->material : BlockMaterial::Wood;
    const bool glass = material == BlockMaterial::Glass;
    const int count =
        std::max(1, static_cast<int>(std::ceil(block.volume / VolumePerDebris))) + (glass ? ExtraGlassDebris : 0);
    const CastleBlock::ContactInfo& blow = block.lastContactInfo;

    for (int thrown = 0; thrown < count; ++thrown) {
        SceneObject* piece =
            Create(CosmeticRandom::Pick(Particle3DNames), block.Position(), false, RandomDebrisSeconds());
        if (!piece) {
            // Each pass picks a new name, so one that fails does not rule out the next.
            continue;
        }
        piece->Get<Particle3D>()->SetMaterial(material);
        // The scale is set for every material because a pooled piece may still carry the block
        // scale from an earlier use as glass.
        piece->SetLocalScale(glass ? block.Object().LocalScale() : Vec3(1));
        // The push starts at the point of contact and grows with the speed of the blow: a speed of
        // 4 gives a force of 40, and a standstill gives 0.
        piece->Get<RigidBody>()->AddExplosionForce(DebrisForcePerSpeed * Length(blow.velocityVector), blow.point,
                                                   DebrisBlastRadius);
    }
}

Budget* EffectFactory::GetGeneralPurifier() {
    return BudgetNamed("general");
}

Budget* EffectFactory::GetComicLabelPurifier() {
    return BudgetNamed("comic");
}

Budget* EffectFactory::GetScorePurifier() {
    return BudgetNamed("score");
}

Budget* EffectFactory::GetEmotePurifier() {
    return BudgetNamed("emote");
}

// The next budget request searches for the list afresh. Calling this before any budget was read
// changes nothing.
void EffectFactory::Clear() {
    budgets->list = nullptr;
}

}  // namespace pelto
