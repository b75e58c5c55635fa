#pragma once

#include <map>
#include <vector>

#include "core/data/state/DataStateCard.h"

namespace pelto {

/// The player's cards. A loaded player has one of every `CardType`.
class DataGameStateCards {
public:
    std::vector<DataStateCard> cards;

    void Describe(Fields& fields);

    /// The last card of that type, or null.
    DataStateCard* GetItem(CardType type);

    /// Call after changing `cards`.
    void ReconstructDicts();

    /// Gives every type that has no card the one that a new player has.
    void AddMissingCards();

private:
    std::map<CardType, size_t> _card_dict;
};

}  // namespace pelto
