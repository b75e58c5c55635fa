/*
 * Loads the game's tuning from one main resource, fills in levels and loot from a second where the
 * first has none, and then builds the lookup indexes.
 */
#include "core/data/info/DataGameInfo.h"

#include "core/Consts.h"
#include "core/data/DataResource.h"

namespace pelto {
namespace {

constexpr std::string_view LevelListResource = "LevelList";

}  // namespace

void DataGameInfo::Describe(Fields& fields) {
    fields("settings", settings);
    fields("cards", cards);
    fields("playerRanks", playerRanks);
    fields("chests", chests);
    fields("playOnCosts", playOnCosts);
    fields("lootInfo", lootInfo);
    fields("freeBoosts", freeBoosts);
    fields("freeChests", freeChests);
    fields("tutorialFreeChest", tutorialFreeChest);
    fields("xmas_loot", xmas_loot);
    fields("levels", levels);
}

void DataGameInfo::Deserialize() {
    if (!ReadDataResource(*this, Consts::GameInfo)) {
        return;
    }
    // The level maker writes the list beside the level files, so the two cannot disagree.
    if (levels.levelList.empty()) {
        // The same resource serves both reads: `levels` takes its "levelList" key and `lootInfo`
        // its "loot" key.
        ReadDataResource(levels, LevelListResource);
    }
    if (lootInfo.loot.empty()) {
        ReadDataResource(lootInfo, LevelListResource);
    }
    // The indexes come last, since they are built from the finished lists. Before the fallback
    // above, the level index would miss every level that it brings.
    cards.ReconstructDicts();
    chests.ReconstructDicts();
    levels.ReconstructDicts();
}

}  // namespace pelto
