#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/AmmoSlot.h"
#include "core/data/info/DataCardProbability.h"
#include "core/data/info/DataFreeBoostInfo.h"
#include "core/data/info/DataInfoLoot.h"
#include "level/file/DataLevelGoal.h"
#include "level/file/SublevelJsonData.h"

namespace pelto {

struct SerializedLevelData {
    int serializedVersion = 1;
    std::vector<SublevelJsonData> levels;

    void Describe(Fields& fields);
};

/// A level file: its goals, ammunition and loot, and its castles.
struct DataInfoLevel {
    std::string title;
    std::string name;              ///< The player's progress is found by it.
    float maxDestruction = 0.75f;  ///< The destruction rate from which a play counts as heavy destruction.
    int version = 1;               ///< Of its content; recordings carry it.
    std::vector<DataLevelGoal> goals;
    std::vector<AmmoSlot> ammo;
    std::vector<DataCardProbability> ammoProbabilities;  ///< Only part of the format.
    DataInfoLoot loot;                                   ///< For when the game info has none for this level.
    DataFreeBoostInfo freeBoosts;                        ///< Without milestones, those of the game info apply.
    bool dontShuffleAmmo = false;                        ///< Only part of the format.
    bool has_gift_box = false;
    SerializedLevelData levelData;

    /// Reads a level file, logging under the level's name, or else under `source` (the name it is known by, empty for a
    /// text sent without one), whatever it had to pass over. Null when the level cannot be played.
    static std::shared_ptr<DataInfoLevel> Parse(std::string_view text, std::string_view source);

    void Describe(Fields& fields);

    /// The first that matches, or null.
    const DataLevelGoal* GetGoalById(int id) const;
    const DataLevelGoal* GetGoalByType(DataLevelGoal::Type type) const;
    /// It is won by reaching a score.
    bool IsScoreLevel() const;
    /// Something can be thrown.
    bool HasAmmunition() const;
    /// Some goal must be met to win. Without one, the battle would never end.
    bool CanBeWon() const;
};

}  // namespace pelto
