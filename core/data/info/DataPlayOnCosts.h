#pragma once

#include <vector>

namespace pelto {

class Fields;

/// What it costs to play on after running out of shots.
struct DataPlayOnCosts {
    struct PlayOnCost {
        int cost = 9;        ///< Gems.
        int extraMoves = 1;  ///< Only part of the format.

        void Describe(Fields& fields);
    };

    std::vector<PlayOnCost> tries;  ///< By try; the last entry also serves every later one.
    int maxTries = 0;               ///< Play-ons allowed in one level.

    void Describe(Fields& fields);
};

}  // namespace pelto
