#pragma once

#include <string_view>

#include "core/budgets/PurifierList.h"
#include "platform/scene/Template.h"

namespace pelto {

class CastleBlock;
enum class BlockMaterial;

/// The effect service of the battle: pooled effects, the score for damage, score labels, comic words, coins and debris.
///
/// Nothing is shown while a panel covers the battle, but score is awarded regardless. `purify` puts an
/// effect under the general spawn budget. An effect whose `destroyIn` is not above 0 lives until its owner, or it
/// itself, returns it.
class EffectFactory {
public:
    EffectFactory() = delete;

    /// Null when the effect cannot be shown. Without a parent it goes under the current sublevel's effect parent.
    static SceneObject* Create(const Template& prefab, const Vec3& point, const Quat& rotation, SceneObject* parent,
                               bool purify, float destroyIn);
    static SceneObject* Create(const Template& prefab, const Vec3& point, bool purify, float destroyIn);
    static SceneObject* Create(std::string_view name, const Vec3& point, const Quat& rotation, SceneObject* parent,
                               bool purify, float destroyIn);
    static SceneObject* Create(std::string_view name, const Vec3& point, bool purify, float destroyIn);

    /// Returns the object to its pool, at once unless `delay` is above 0.
    static void ScheduleDestroy(SceneObject* object, float delay);
    /// Cancels all the object's animations, its scheduled return among them.
    static void CancelDestroy(SceneObject* object);
    static void Destroy(SceneObject* object) { ScheduleDestroy(object, 0); }

    /// `hp` is what the block had before the damage.
    static void CalcScoreFromDamage(const CastleBlock& block, const Vec3& point, float damage, float hp,
                                    SceneObject* parent, const Template& scorePrefab);
    /// Applies the player's multipliers, raises `ScoreReceived` and shows the result.
    static void GiveScore(const Vec3& point, int value, SceneObject* parent, const Template& scorePrefab,
                          BlockMaterial material);
    static SceneObject* ShowScoreLabel(int value, const Vec3& point, const Template& scorePrefab, SceneObject* parent);

    static void ThrowRandomComicMessage(const CastleBlock& block, const Vec3& point, SceneObject* parent);
    static void ThrowCoinsFor(const CastleBlock& block, int count, float forceMultiplier, bool purify);
    static void Throw3DParticlesFor(const CastleBlock& block);

    /// Null when there is no such budget, which then limits nothing.
    static PurifierList::PurifierData* GetGeneralPurifier();
    static PurifierList::PurifierData* GetComicLabelPurifier();
    static PurifierList::PurifierData* GetScorePurifier();
    static PurifierList::PurifierData* GetEmotePurifier();
    /// Forgets the budgets of the scene that is ending.
    static void Clear();
};

}  // namespace pelto
