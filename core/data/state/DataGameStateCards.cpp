/*
 * Keeps the player's cards in a list with an index from type to position. `AddMissingCards`
 * rebuilds that index and then fills the gaps.
 */
#include "core/data/state/DataGameStateCards.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataGameStateCards::Describe(Fields& fields) {
    fields("cards", cards);
}

// The pointer leads into a vector, so adding cards may invalidate it.
DataStateCard* DataGameStateCards::GetItem(CardType type) {
    const auto found = _card_dict.find(type);
    return found == _card_dict.end() ? nullptr : &cards[found->second];
}

void DataGameStateCards::ReconstructDicts() {
    _card_dict.clear();
    for (size_t index = 0; index < cards.size(); ++index) {
        _card_dict[cards[index].type] = index;
    }
}

void DataGameStateCards::AddMissingCards() {
    ReconstructDicts();
    for (int value = 0; value < CardTypeCount; ++value) {
        const auto type = static_cast<CardType>(value);
        // The size before the push is the new card's position; a type already present fails to
        // insert and keeps its card.
        if (_card_dict.emplace(type, cards.size()).second) {
            // One blueprint makes Stone unlocked from the start, while the others begin locked at
            // level 1 with none.
            cards.push_back({.type = type, .rawCount = type == CardType::Stone ? 1 : 0});
        }
    }
}

}  // namespace pelto
