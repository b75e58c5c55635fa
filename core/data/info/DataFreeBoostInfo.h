#pragma once

#include <vector>

namespace pelto {

class Fields;

/// The scores at which a battle hands out a free boost.
struct DataFreeBoostInfo {
    int step = 15000;             ///< Points between boosts once the milestones are used up.
    std::vector<int> milestones;  ///< Ascending scores.

    void Describe(Fields& fields);
};

}  // namespace pelto
