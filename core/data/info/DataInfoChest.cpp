/*
 * Reads the chest table and indexes it by kind, so that time and price can be looked up.
 */
#include "core/data/info/DataInfoChest.h"

#include "platform/base/Log.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataInfoChest::ChestInfo::Describe(Fields& fields) {
    fields("type", type);
    fields("unlockTime", unlockTime);
    fields("unlockCost", unlockCost);
}

// Reading fills `chests` but not the index, so `GetInfo` needs `ReconstructDicts` to run first.
void DataInfoChest::Describe(Fields& fields) {
    fields("chests", chests);
}

const DataInfoChest::ChestInfo* DataInfoChest::GetInfo(LootType type) const {
    const auto found = _chests_dict.find(type);
    return found == _chests_dict.end() ? nullptr : &chests[found->second];
}

void DataInfoChest::ReconstructDicts() {
    _chests_dict.clear();
    for (size_t index = 0; index < chests.size(); ++index) {
        // `emplace` does not overwrite, which is what lets the first entry of a kind count.
        if (!_chests_dict.emplace(chests[index].type, index).second) {
            Log::Error("The game info lists the chest ", LootTypeName(chests[index].type), " twice");
        }
    }
}

}  // namespace pelto
