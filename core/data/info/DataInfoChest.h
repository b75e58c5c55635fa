#pragma once

#include <map>
#include <vector>

#include "core/data/LootType.h"

namespace pelto {

class Fields;

/// The kinds of chest, with the time and the price of opening each.
class DataInfoChest {
public:
    struct ChestInfo {
        LootType type = LootType::Coins;
        int unlockTime = 0;  ///< Seconds.
        int unlockCost = 9;  ///< Gems to skip the whole wait; the price falls with the time left.

        void Describe(Fields& fields);
    };

    std::vector<ChestInfo> chests;

    void Describe(Fields& fields);

    static bool IsChest(LootType type) { return type >= LootType::WoodenChest && type <= LootType::CrystalChest; }

    /// Null for a kind that the table does not hold.
    const ChestInfo* GetInfo(LootType type) const;

    /// Call after changing `chests`. A kind listed twice is logged, and its first entry counts.
    void ReconstructDicts();

private:
    std::map<LootType, size_t> _chests_dict;
};

}  // namespace pelto
