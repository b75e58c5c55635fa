#pragma once

#include <vector>

#include "core/data/info/DataInfoCard.h"
#include "core/data/state/DataStateCard.h"

namespace pelto {

/// A kind of ammunition as the player has it: its description joined with their blueprints and level. A card is only a
/// view of the account's records. It is cheap to copy, every copy sees every change, and none outlives the account.
class Card {
public:
    Card() = default;
    explicit Card(CardType type) { InitWIthType(type); }
    void InitWIthType(CardType type);

    /// Null for a type that the game info does not describe.
    static Card* Get(CardType type);
    /// The cards that are not boosts, in the order of the game info.
    static const std::vector<Card>& GetSimpleAmmoCards();
    static std::vector<Card> GetAllUnlockedCards();
    static int GetCanUpgradeCount();
    static void ReconstructDicts();
    /// Forgets the cached cards, when the account is replaced.
    static void DropCaches();

    CardType Type() const { return _info->type; }
    const DataInfoCard& Info() const { return *_info; }
    DataStateCard& State() const { return *_state; }
    int RawCount() const { return _state->rawCount; }
    int Level() const { return _state->level; }

    /// Null when no step leads on from this level.
    const DataUpgradeLevel* GetNextUpgradeLevel() const;
    bool CanUpgrade() const;
    /// Blueprints that the next step takes; -1 when there is none.
    int CountToUpgrade() const;
    /// -1 when there is no next step.
    int UpgradeCost() const;
    bool HardCurrency() const;
    bool MaxLevelReached() const { return Level() >= _info->maxLevel; }

    /// Spends the blueprints, raises the level and saves. The caller has charged the price.
    void Upgrade();

    /// What the card's level does to its projectiles.
    const DataProjectileUpgradeParams& GetAmmoUpgradeParams() const;

private:
    static constexpr DataProjectileUpgradeParams _default_upgrade_params{};

    const DataInfoCard* _info = nullptr;
    DataStateCard* _state = nullptr;
};

}  // namespace pelto
