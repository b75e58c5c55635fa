#pragma once

namespace pelto {

/// The counters of one play of a level.
struct LevelStats {
    int nshots = 0;
    int score = 0;
    int totalKilledCount = 0;
    int sublevelKilledCount = 0;  ///< In the castle now under siege.
    bool chestFound = false;
    bool newRecord = false;

    /// The share of the level's blocks that are gone, from 0 to 1.
    float DestructionRate() const;
    int BlocksCrushed() const;
};

}  // namespace pelto
