#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/info/DataInfoLevelLoot.h"

namespace pelto {

class Chest;

/// Rolls a loot table into rewards and adds them to the player's state. It keeps its own copy of the table, so a copy
/// of a `Loot` shares nothing with it.
class Loot {
public:
    explicit Loot(DataInfoLoot loot, std::optional<DataInfoLevelLoot> level_loot = std::nullopt);
    explicit Loot(const Chest& chest);

    // The counters: what callers have put in, and after `SaveToState` the rolled amounts as well.
    int Coins() const { return _coins; }
    void SetCoins(int coins) { _coins = coins; }
    int Gems() const { return _gems; }
    void SetGems(int gems) { _gems = gems; }
    int Boosts() const { return _boosts; }
    void SetBoosts(int boosts) { _boosts = boosts; }

    /// The granted cards that the player had not unlocked.
    const std::vector<CardType>& NewCards() const { return _new_cards; }
    /// Null for loot that belongs to no level.
    const DataInfoLevelLoot* LevelLoot() const { return _level_loot ? &*_level_loot : nullptr; }
    /// The rolled items, each with its amount in `countMin`. A closed chest is followed by its unrolled contents.
    const DataInfoLoot& ExpandedLoot() const { return _expanded_loot; }

    /// Rolls the table afresh. The counters and the new cards are kept.
    void Expand(bool open_chests);
    void Clear() { _expanded_loot.items.clear(); }

    /// Counts the rolled items into the counters and adds those to the state, so call it once. The caller saves.
    void SaveToState();
    static void SaveCards(CardType type, int count);

    bool HasChest() const;
    /// The kind of the table's first chest; wooden when there is none.
    LootType GetLootChestType() const;
    /// "Wooden Chest" or the like, "Multiple", or empty without a chest.
    std::string ChestsDescription() const;
    /// Every card can drop.
    static bool IsCardNotAvailable(CardType) { return false; }

private:
    void AddLoot(const DataInfoLootItem& item, bool open_chests);
    void ExpandChest(const DataInfoLootItem& item, bool open);
    static int GetCount(const DataInfoLootItem& item);
    void NoteIfNew(CardType type);
    void CountItem(const DataInfoLootItem& item);

    DataInfoLoot _expanded_loot;
    DataInfoLoot _loot;
    std::optional<DataInfoLevelLoot> _level_loot;
    int _coins = 0;
    int _gems = 0;
    int _boosts = 0;
    std::vector<CardType> _new_cards;
};

}  // namespace pelto
