/*
 * Takes stock of a level's castles at the start and prepares what depends on the totals.
 * Initialize first sorts out which castles are played, then counts their blocks in one census that
 * feeds the particle pools, the brick count and the coin rewards. Ammo from crates and the coin
 * rewards go to the Level, and only when there is one. Warming a pool means taking the wanted
 * number of objects out and handing them all back.
 */
#include "level/sublevels/SublevelManager.h"

#include "battle/rewards/Loot.h"
#include "castle/blocks/CastleBlock.h"
#include "core/Engine.h"
#include "core/pool/ObjectPool.h"
#include "level/Level.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoBox.h"

namespace pelto {

namespace {

/// How a level's coins are shared out.
constexpr float UnitShare = 0.6f;
constexpr float PropShare = 0.1f;
constexpr float GoldPropShare = 0.3f;
// Multiplied by the level's coins without dividing by a count, so it comes on top of the three
// shares above, which add up to 1.
constexpr float SharePerVolume = 0.0005f;

constexpr int WarmScoreParticles = 100;
constexpr int WarmCoinsPerGoldProp = 25;

struct Census {
    int bricks = 0;
    int bombs = 0;
    int flesh = 0;
    int units = 0;
    int props = 0;
    int goldProps = 0;

    // A block can raise several counters at once, as each comparison adds 0 or 1. Without material
    // info it still counts as a brick and by its reward type.
    void Count(const CastleBlock& block) {
        ++bricks;
        bombs += block.info && block.info->material == BlockMaterial::Bomb;
        flesh += block.info && block.info->material == BlockMaterial::Flesh;
        units += block.goldRewardType == GoldRewardTypes::Character;
        props += block.goldRewardType == GoldRewardTypes::Prop;
        goldProps += block.goldRewardType == GoldRewardTypes::GoldProp;
    }
};

Census TakeCensus(const std::vector<Ref<Sublevel>>& sublevels) {
    Census census;
    for (const Sublevel* sublevel : sublevels) {
        // Castles after the first are switched off by now, so the search takes in everything and
        // the test looks at the block's own switch, not its parents'.
        for (const CastleBlock* block : sublevel->Object().FindAll<CastleBlock>(Search::All)) {
            if (block->Object().IsActiveSelf()) {
                census.Count(*block);
            }
        }
    }
    return census;
}

void WarmPools(const Census& census) {
    const std::pair<std::string_view, int> pools[] = {{"BombExplosionLightGrey", census.bombs},
                                                      {"Puff3", census.flesh},
                                                      {"ScoreParticle", WarmScoreParticles},
                                                      {"CoinParticle", WarmCoinsPerGoldProp * census.goldProps}};
    for (const auto& [name, count] : pools) {
        SublevelManager::PrecreateParticles(Template::Named(name), count);
    }
}

void CollectCrateAmmo(Level& level, const std::vector<Ref<Sublevel>>& sublevels) {
    for (const Sublevel* sublevel : sublevels) {
        for (const AmmoBox* crate : sublevel->Object().FindAll<AmmoBox>(Search::All)) {
            std::ranges::copy(crate->ammo_types, std::back_inserter(level.Ammo().ammo_box_types));
        }
    }
}

void ShareOutCoins(Level& level, const Census& census) {
    const auto coins = static_cast<float>(level.Loot().LevelLoot()->coins);
    // With 1000 coins and 12 units, each unit is worth 1000 * 0.6 / 12 = 50. An empty group gets 0
    // instead of a division by zero.
    const auto each = [coins](float share, int count) {
        return count > 0 ? coins * share / static_cast<float>(count) : 0;
    };
    level.goldRewards = {each(UnitShare, census.units), each(PropShare, census.props),
                         each(GoldPropShare, census.goldProps), coins * SharePerVolume};
}

}  // namespace

void SublevelManager::Initialize() {
    // Must come first, because the census and the crate search walk the list that it fills.
    OrderSublevels();
    const Census census = TakeCensus(_levels);
    _total_unit_count = census.units;
    WarmPools(census);
    CastleBlock::SetInitialBrickCount(census.bricks);
    if (Level* level = Engine::Level()) {
        CollectCrateAmmo(*level, _levels);
        ShareOutCoins(*level, census);
    }
}

void SublevelManager::PrecreateParticles(const Template& effect, int count) {
    std::vector<SceneObject*> taken;
    // All objects are held until the count is reached; returned one by one, the same object could
    // be handed out again and the pool would not grow. An empty template or a failed creation ends
    // the loop early.
    while (effect && std::ssize(taken) < count) {
        SceneObject* object = ObjectPool::Create(effect);
        if (!object) {
            break;
        }
        taken.push_back(object);
    }
    for (SceneObject* object : taken) {
        ObjectPool::Destroy(object);
    }
}

void SublevelManager::PrecreateParticles(const BlockMaterialInfo& info, int count) const {
    // Without a current castle the daytime effect is used.
    const bool night = CurrentLevel() && CurrentLevel()->IsNight();
    PrecreateParticles(night ? info.nightCrushParticleSystem : info.crushParticleSystem, count);
}

void SublevelManager::OrderSublevels() {
    std::vector<Sublevel*> all = Object().FindAll<Sublevel>(Search::All);
    std::ranges::stable_sort(all, {}, &Sublevel::Name);
    _levels.clear();
    for (Sublevel* sublevel : all) {
        // Tested before the castle is added, so only the first enabled one is switched on. With A
        // disabled, and B and C enabled, B is active and the list holds B and C.
        sublevel->Object().SetActive(!sublevel->disabled && _levels.empty());
        if (!sublevel->disabled) {
            _levels.emplace_back(sublevel);
        }
    }
}

}  // namespace pelto
