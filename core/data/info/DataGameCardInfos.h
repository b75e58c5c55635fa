#pragma once

#include <map>
#include <vector>

#include "core/data/info/DataInfoCard.h"

namespace pelto {

/// The table of all cards.
class DataGameCardInfos {
public:
    std::vector<DataInfoCard> Cards;

    void Describe(Fields& fields);

    /// Null for a type that the table does not hold.
    const DataInfoCard* GetItem(CardType type) const;
    const std::vector<CardType>& GetBoostTypes() const { return _boost_types; }
    const std::vector<CardType>& GetAmmoTypes() const { return _ammo_types; }

    /// Call after changing `Cards`. A type listed twice is logged, and its first card counts.
    void ReconstructDicts();

private:
    std::map<CardType, size_t> _cards_dict;
    std::vector<CardType> _boost_types;
    std::vector<CardType> _ammo_types;
};

}  // namespace pelto
