/*
 * Joins the game info's card descriptions with the player's card records and applies upgrades to
 * them. Two caches are filled on first use: a map by type for `Get` and a list of ammunition for
 * the counting and filtering methods. Both hold pointers into the account, so `DropCaches` must
 * run when it is replaced. The upgrade methods all rest on `GetNextUpgradeLevel`, which picks the
 * step for the current level.
 */
#include "battle/rewards/Card.h"

#include <algorithm>
#include <map>

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"

namespace pelto {
namespace {

// Dropped with the account, and so by a reset too.
std::vector<Card> _ammo_cards;
std::map<CardType, Card> _dict;

}  // namespace

void Card::InitWIthType(CardType type) {
    _info = Engine::GameInfo().cards.GetItem(type);
    _state = Engine::GameState().cards.GetItem(type);
}

Card* Card::Get(CardType type) {
    if (_dict.empty()) {
        ReconstructDicts();
    }
    const auto found = _dict.find(type);
    return found == _dict.end() ? nullptr : &found->second;
}

void Card::ReconstructDicts() {
    for (const DataInfoCard& info : Engine::GameInfo().cards.Cards) {
        // Assigns over entries that already exist, so pointers handed out by `Get` stay valid
        // until `DropCaches`.
        _dict[info.type] = Card(info.type);
    }
}

void Card::DropCaches() {
    _ammo_cards.clear();
    _dict.clear();
}

const std::vector<Card>& Card::GetSimpleAmmoCards() {
    if (_ammo_cards.empty()) {
        for (const CardType type : Engine::GameInfo().cards.GetAmmoTypes()) {
            _ammo_cards.emplace_back(type);
        }
    }
    return _ammo_cards;
}

std::vector<Card> Card::GetAllUnlockedCards() {
    // Works on a copy, since erasing from the cached list would lose the locked cards for other
    // callers.
    std::vector<Card> cards = GetSimpleAmmoCards();
    std::erase_if(cards, [](const Card& card) { return !card.State().IsUnlocked(); });
    return cards;
}

int Card::GetCanUpgradeCount() {
    return static_cast<int>(std::ranges::count_if(GetSimpleAmmoCards(), &Card::CanUpgrade));
}

const DataUpgradeLevel* Card::GetNextUpgradeLevel() const {
    // Levels count from 1 and steps from 0: the step at index 0 leads from level 1 to 2. With
    // three steps, levels 1 to 3 have a next step, and levels 0 and 4 have none.
    return Level() >= 1 && Level() <= std::ssize(_info->upgrades) ? &_info->upgrades[Level() - 1] : nullptr;
}

bool Card::CanUpgrade() const {
    const DataUpgradeLevel* step = GetNextUpgradeLevel();
    return step && _state->IsUnlocked() && !MaxLevelReached() && RawCount() >= step->count;
}

int Card::CountToUpgrade() const {
    const DataUpgradeLevel* step = GetNextUpgradeLevel();
    return step ? step->count : -1;
}

int Card::UpgradeCost() const {
    const DataUpgradeLevel* step = GetNextUpgradeLevel();
    return step ? step->cost : -1;
}

bool Card::HardCurrency() const {
    const DataUpgradeLevel* step = GetNextUpgradeLevel();
    return step && step->hardCurrency;
}

void Card::Upgrade() {
    if (!CanUpgrade()) {
        return;
    }
    // Must come before the level is raised, because `CountToUpgrade` looks up the step by the
    // current level and would then return the following one's count.
    _state->rawCount -= CountToUpgrade();
    ++_state->level;
    Engine::GameState().SetDirty();
    Engine::GameState().Synchronize();
}

const DataProjectileUpgradeParams& Card::GetAmmoUpgradeParams() const {
    const std::vector<DataUpgradeLevel>& steps = _info->upgrades;
    if (Level() < 2 || steps.empty()) {
        return _default_upgrade_params;
    }
    // The step that led to this level, not the next one: level 2 uses index 0 and level 3 index 1.
    // At the top level, or beyond the list, the last step applies.
    const int lastPaid = Level() - 2;
    return (MaxLevelReached() || lastPaid >= std::ssize(steps) ? steps.back() : steps[lastPaid]).upgradeParams;
}

}  // namespace pelto
