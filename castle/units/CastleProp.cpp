/*
 * Destroys the block once, then shows its own effect if it has one, else coins for a gold prop,
 * else a puff.
 */
#include "castle/units/CastleProp.h"

#include "platform/base/Random.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr int FewestCoins = 10;
constexpr int MostCoins = 19;
constexpr float Untimed = -1;

}  // namespace

void CastleProp::DestroyBlock() {
    // Checked before the base call, so a repeated call shows no second effect.
    if (!HasBeenDestroyed()) {
        CastleBlock::DestroyBlock();
        ShowEffect();
    }
}

void CastleProp::ShowEffect() {
    if (crushEffectOverride) {
        EffectFactory::Create(crushEffectOverride, Center(), true, Untimed);
    } else if (goldRewardType == GoldRewardTypes::GoldProp) {
        // The upper bound is exclusive, so this throws 10 to 19 coins.
        EffectFactory::ThrowCoinsFor(*this, CosmeticRandom::Range(FewestCoins, MostCoins + 1), 1, true);
    } else {
        EffectFactory::Create("Puff4SemiTransp", Center(), true, Untimed);
    }
}

}  // namespace pelto
