#pragma once

#include <string>

#include "core/data/state/DataGameStateCards.h"
#include "core/data/state/DataGameStateLevels.h"
#include "core/data/state/DataGameStats.h"
#include "core/data/state/DataPVPReport.h"
#include "core/data/state/DataStateChest.h"
#include "core/data/state/DataStatePlayer.h"
#include "core/data/state/DataStateUI.h"

namespace pelto {

/// Everything that the game remembers about the player. Whoever changes it calls `SetDirty`, and usually
/// `Synchronize` right after. `Levels` and `ui` are saved under keys of their own and have marks of their own.
class DataGameState {
public:
    int coins = 0;
    int gems = 0;
    int boosts = 0;
    int piggy_bank_gems = 0;
    int giftboxes = 0;                ///< Seasonal gift boxes collected.
    bool giftboxes_unlocked = false;  ///< The reward for collecting them all has been given.
    DataStatePlayer player;
    DataStateChest freeChest;
    DataGameStats stats;
    DataPVPReport pvpReport;
    DataGameStateCards cards;

    DataGameStateLevels Levels;
    DataStateUI ui;

    void Describe(Fields& fields);

    /// Loads the saved player, or makes and saves a new one.
    void Deserialize();
    void FirstInitialization();

    std::string ToJson() const;
    void SetDirty() { _data_dirty = true; }
    /// Saves and uploads this record and `ui`, each if it is marked as changed. It leaves `Levels` alone.
    void Synchronize();

private:
    bool _data_dirty = false;
};

}  // namespace pelto
