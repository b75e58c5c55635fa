/*
 * Keeps products in a list and finds them by id through an index of positions, which is not stored
 * and must be rebuilt whenever the list changes.
 */
#include "core/data/products/DataGameProductSet.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataGameProductSet::Describe(Fields& fields) {
    fields("items", items);
}

const DataGameProduct* DataGameProductSet::GetItem(const std::string& productId) const {
    const auto found = _dict.find(productId);
    return found == _dict.end() ? nullptr : &items[found->second];
}

void DataGameProductSet::ReconstructDicts() {
    _dict.clear();
    for (size_t index = 0; index < items.size(); ++index) {
        // Assignment lets a later duplicate win: with one id at positions 0 and 2, `GetItem`
        // returns the product at 2.
        _dict[items[index].productId] = index;
    }
}

}  // namespace pelto
