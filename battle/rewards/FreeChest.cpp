/*
 * Builds chest records whose loot is settled when they are made. `GenerateNewChest` draws one
 * chest from the table, then rolls for each item it lists, and stores the chest first with its
 * contents after it. The tutorial chest skips the draw and takes fixed loot from the game info.
 */
#include "battle/rewards/FreeChest.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/utils/NumUtils.h"

namespace pelto {
namespace {

using Items = std::vector<DataInfoLootItem>;

constexpr size_t FewestCards = 2;

// Rolls in table order and stops at the first success, so order matters. If all fail, the first
// chest is used: two chests at 0.5 each come up with chances of 0.75 and 0.25.
const DataInfoLootItem* DrawChest(const DataInfoLoot& table) {
    const DataInfoLootItem* first = nullptr;
    for (const DataInfoLootItem& item : table.items) {
        if (!DataInfoChest::IsChest(item.type)) {
            continue;
        }
        if (NumUtils::IsLikely(item.probability)) {
            return &item;
        }
        first = first ? first : &item;
    }
    return first;
}

/// The currencies that pass their roll, then the cards that do, topped up with those that did not.
Items DrawContents(const DataInfoLoot& table, const DataInfoLootItem& chest) {
    Items contents;
    Items cards;
    Items spareCards;
    for (const int id : chest.subItems) {
        const DataInfoLootItem* item = table.GetLootById(id);
        // An id that the table does not know is skipped.
        if (!item) {
            continue;
        }
        const bool drawn = NumUtils::IsLikely(item->probability);
        if (item->type == LootType::Cards) {
            (drawn ? cards : spareCards).push_back(*item);
        } else if (drawn) {
            contents.push_back(*item);
        }
    }
    // Failed cards fill in, in their listed order, until there are two. A chest that lists fewer
    // cards simply yields fewer.
    for (auto spare = spareCards.begin(); cards.size() < FewestCards && spare != spareCards.end(); ++spare) {
        cards.push_back(*spare);
    }
    contents.insert(contents.end(), cards.begin(), cards.end());
    return contents;
}

}  // namespace

DataStateChest FreeChest::GenerateTutorialNewChest() {
    return {.timestamp = DataTimestamp::Now(), .loot = Engine::GameInfo().tutorialFreeChest};
}

DataStateChest FreeChest::GenerateNewChest() {
    DataStateChest record{.timestamp = DataTimestamp::Now()};
    const DataInfoLoot& table = Engine::GameInfo().freeChests;
    const DataInfoLootItem* chest = DrawChest(table);
    if (!chest) {
        return record;
    }
    Items& items = record.loot.items;
    items.push_back(*chest);
    // The copy still lists all possible contents; the loop below puts in just the drawn ones. The
    // draw reads the table's own entry, which is left alone.
    items.front().subItems.clear();
    for (const DataInfoLootItem& content : DrawContents(table, *chest)) {
        // `front()` is looked up on each pass because the `push_back` below may move the items,
        // which would leave a kept reference dangling.
        items.front().subItems.push_back(content.itemId);
        items.push_back(content);
    }
    for (DataInfoLootItem& item : items) {
        // The rolls are over, so whatever is in the record is now certain.
        item.probability = 1;
    }
    return record;
}

}  // namespace pelto
