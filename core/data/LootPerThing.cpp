/*
 * Works out the coins for one crushed block: a raw value by kind, then the cap, then the share for
 * a level already won.
 */
#include "core/data/LootPerThing.h"

#include <algorithm>

#include "core/Engine.h"
#include "level/Level.h"
#include "platform/base/Random.h"

namespace pelto {
namespace {

// Only `Default` draws from the dice, once a call; the other kinds ignore the volume.
float RawValue(const LootPerThing& rates, GoldRewardTypes type, float volume) {
    switch (type) {
        case GoldRewardTypes::Default:
            return rates.coinPerVolume * volume * Random::Value();
        case GoldRewardTypes::Character:
            return rates.coinPerCharacter;
        case GoldRewardTypes::Prop:
            return rates.coinPerProp;
        case GoldRewardTypes::GoldProp:
            return rates.coinPerGoldProp;
        case GoldRewardTypes::None:
            break;
    }
    return 0;
}

}  // namespace

// The cap holds for every kind and comes before the share: a raw 8 becomes 5, and 0.5 in a
// completed level. With no level, the full value is paid.
float LootPerThing::CalcReward(GoldRewardTypes type, float volume) const {
    const float value = std::min(RawValue(*this, type, volume), MaxRawCoinValueForDefault);
    const Level* level = Engine::Level();
    return level && level->HasBeenCompleted() ? value * DropForCrushedLevels : value;
}

}  // namespace pelto
