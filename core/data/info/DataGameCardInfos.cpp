/*
 * Reads the card table and indexes it by type. The index and the two type lists are not stored, so
 * they are rebuilt from `Cards` after each change.
 */
#include "core/data/info/DataGameCardInfos.h"

#include "platform/base/Log.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataGameCardInfos::Describe(Fields& fields) {
    fields("Cards", Cards);
}

const DataInfoCard* DataGameCardInfos::GetItem(CardType type) const {
    const auto found = _cards_dict.find(type);
    // The index holds positions, so it is valid only while `Cards` keeps its order and length.
    return found == _cards_dict.end() ? nullptr : &Cards[found->second];
}

void DataGameCardInfos::ReconstructDicts() {
    _cards_dict.clear();
    _boost_types.clear();
    _ammo_types.clear();
    for (size_t index = 0; index < Cards.size(); ++index) {
        const DataInfoCard& card = Cards[index];
        // `emplace` leaves an existing entry alone, so a repeated type enters neither the index
        // nor a type list again.
        if (_cards_dict.emplace(card.type, index).second) {
            (card.boost ? _boost_types : _ammo_types).push_back(card.type);
        } else {
            Log::Error("The game info lists the card ", CardTypeName(card.type), " twice");
        }
    }
}

}  // namespace pelto
