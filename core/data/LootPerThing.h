#pragma once

#include "core/data/GoldRewardTypes.h"

namespace pelto {

/// The coin rates of the level being played, by kind of crushed block.
struct LootPerThing {
    static constexpr float DropForCrushedLevels = 0.1f;    ///< Share that a level already won still pays.
    static constexpr float MaxRawCoinValueForDefault = 5;  ///< Coins. No single block pays more.

    float coinPerCharacter = 0;
    float coinPerProp = 0;
    float coinPerGoldProp = 0;
    float coinPerVolume = 0;

    /// The raw coin value of one crushed block.
    float CalcReward(GoldRewardTypes type, float volume) const;
};

}  // namespace pelto
