#pragma once

#include "core/data/info/DataFreeBoostInfo.h"
#include "core/data/info/DataGameCardInfos.h"
#include "core/data/info/DataGameLevelInfos.h"
#include "core/data/info/DataGameLevelsLoot.h"
#include "core/data/info/DataGameSettings.h"
#include "core/data/info/DataInfoChest.h"
#include "core/data/info/DataInfoPlayerRank.h"
#include "core/data/info/DataPlayOnCosts.h"

namespace pelto {

/// The tuning of the whole game, read from the "GameInfo" resource when the account is loaded.
struct DataGameInfo {
    DataGameSettings settings;
    DataGameCardInfos cards;
    DataInfoPlayerRank playerRanks;
    DataInfoChest chests;
    DataPlayOnCosts playOnCosts;
    DataGameLevelsLoot lootInfo;
    DataFreeBoostInfo freeBoosts;  ///< For levels with no milestones of their own.
    DataInfoLoot freeChests;
    DataInfoLoot tutorialFreeChest;  ///< The free chest that a new player starts with.
    DataInfoLoot xmas_loot;          ///< The reward for finding every gift box.
    DataGameLevelInfos levels;       ///< Left out of "GameInfo", it is the level maker's "LevelList".

    void Describe(Fields& fields);
    void Deserialize();
};

}  // namespace pelto
