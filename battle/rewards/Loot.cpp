/*
 * Turns a loot table into concrete rewards and pays them out in two steps. Expand rolls the
 * table's top-level items into _expanded_loot; SaveToState then adds those amounts to the
 * counters, and the counters to the game state. The contents of a chest are reached through the
 * chest's list of ids, so Expand passes over them in its own loop. The chest queries at the end
 * read the original table, not the rolled result.
 */
#include "battle/rewards/Loot.h"

#include <algorithm>

#include "battle/rewards/Chest.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/utils/NumUtils.h"
#include "core/utils/StringUtils.h"
#include "platform/base/Random.h"

namespace pelto {
namespace {

constexpr const char* LootSource = "level_chest";

bool IsTopLevelChest(const DataInfoLootItem& item) {
    return !item.subItem && DataInfoChest::IsChest(item.type);
}

}  // namespace

Loot::Loot(DataInfoLoot loot, std::optional<DataInfoLevelLoot> level_loot)
    : _loot(std::move(loot)), _level_loot(std::move(level_loot)) {}

Loot::Loot(const Chest& chest) : Loot(chest.State().loot) {}

void Loot::Expand(bool open_chests) {
    Clear();
    for (const DataInfoLootItem& item : _loot.items) {
        if (!item.subItem) {
            AddLoot(item, open_chests);
        }
    }
}

void Loot::AddLoot(const DataInfoLootItem& item, bool open_chests) {
    // A chest is rolled as a whole here: if it fails, its contents are never looked at.
    if (!NumUtils::IsLikely(item.probability)) {
        return;
    }
    if (DataInfoChest::IsChest(item.type)) {
        ExpandChest(item, open_chests);
        return;
    }
    const int count = GetCount(item);
    if (count < 1) {
        return;
    }
    // The rolled amount is stored as both ends of the range, because CountItem reads countMin. A
    // range of 10 to 20 that rolls 14 becomes 14 to 14.
    DataInfoLootItem granted{.type = item.type, .countMin = count, .countMax = count};
    if (item.type == LootType::Cards) {
        granted.cardType = item.cardType;
        NoteIfNew(item.cardType);
    }
    _expanded_loot.items.push_back(granted);
}

void Loot::ExpandChest(const DataInfoLootItem& item, bool open) {
    if (!open) {
        _expanded_loot.items.push_back(item);
    }
    // An opened chest leaves no entry of its own and its contents are rolled, a chest among them
    // staying closed. The contents of a closed chest are copied as they are, with their subItem
    // flag, by which SaveToState passes over them. An id without an item is skipped.
    for (const int id : item.subItems) {
        const DataInfoLootItem* content = _loot.GetLootById(id);
        if (content && open) {
            AddLoot(*content, false);
        } else if (content) {
            _expanded_loot.items.push_back(*content);
        }
    }
}

int Loot::GetCount(const DataInfoLootItem& item) {
    return Random::Range(item.countMin, item.countMax);
}

void Loot::NoteIfNew(CardType type) {
    const DataStateCard* card = Engine::GameState().cards.GetItem(type);
    // The list survives a second Expand, so a card that drops again must not be listed twice.
    if (card && !card->IsUnlocked() && std::ranges::count(_new_cards, type) == 0) {
        _new_cards.push_back(type);
    }
}

void Loot::SaveToState() {
    for (const DataInfoLootItem& item : _expanded_loot.items) {
        if (!item.subItem) {
            CountItem(item);
        }
    }
    // The counters may already hold amounts set by callers: SetGems(5) and a rolled 10 add 15 to
    // the state. A counter of zero or less changes nothing.
    DataGameState& state = Engine::GameState();
    if (_boosts > 0) {
        state.boosts += _boosts;
        state.SetDirty();
        AnalyticsManager::ResourceReceived(_boosts, state.boosts, "boost", LootSource, false);
    }
    if (_coins > 0) {
        state.coins += _coins;
        state.SetDirty();
    }
    if (_gems > 0) {
        state.gems += _gems;
        state.SetDirty();
        AnalyticsManager::ResourceReceived(_gems, state.gems, "coin", LootSource, false);
    }
}

void Loot::CountItem(const DataInfoLootItem& item) {
    switch (item.type) {
        case LootType::Coins:
            _coins += item.countMin;
            break;
        case LootType::Gems:
            _gems += item.countMin;
            break;
        case LootType::Boost:
            _boosts += item.countMin;
            break;
        case LootType::Cards:
            // Cards have no counter and go straight into the state.
            SaveCards(item.cardType, item.countMin);
            break;
        default:  // A closed chest pays when the chest panel opens it.
            break;
    }
}

void Loot::SaveCards(CardType type, int count) {
    if (DataStateCard* card = Engine::GameState().cards.GetItem(type)) {
        card->rawCount += count;
        Engine::GameState().SetDirty();
    }
}

bool Loot::HasChest() const {
    return std::ranges::any_of(_loot.items, IsTopLevelChest);
}

LootType Loot::GetLootChestType() const {
    const auto chest = std::ranges::find_if(_loot.items, IsTopLevelChest);
    return chest == _loot.items.end() ? LootType::WoodenChest : chest->type;
}

std::string Loot::ChestsDescription() const {
    switch (std::ranges::count_if(_loot.items, IsTopLevelChest)) {
        case 0:
            return "";
        case 1:
            return StringUtils::SplitByCapitalLetters(LootTypeName(GetLootChestType()));
        default:
            return "Multiple";
    }
}

}  // namespace pelto
