#pragma once

#include <string>
#include <vector>

namespace pelto {

class Fields;

/// Whether the medal of one goal has been earned.
struct DataLevelMedalState {
    int goalId = 0;
    bool completed = false;

    void Describe(Fields& fields);
    bool operator==(const DataLevelMedalState&) const = default;
};

/// The player's progress on one level.
struct DataStateLevel {
    static constexpr int NoNumber = -1;  ///< Of a level that is not in the level list.

    int number = NoNumber;
    std::string name;
    int highscore = 0;
    bool heavyDestruction = false;
    std::vector<DataLevelMedalState> earnedMedals = {};
    int failCount = 0;  ///< Only part of the format.
    int winCount = 0;
    int nearMissCount = 0;  ///< Only part of the format.
    int timesUntilWon = 0;  ///< Only part of the format.
    bool gift_collected = false;
    int smile_feeback = 0;  ///< 1 liked, -1 disliked, 0 not rated. Saves hold it under this spelling.

    void Describe(Fields& fields);

    /// Takes the better highscore, destruction and medals from another copy of the same level.
    void TakeHigher(const DataStateLevel& other);

    bool HasGoalId(int goalId) const;
    DataLevelMedalState* GetGoalById(int goalId);
    bool IsGoalCompleted(int goalId) const;
    int EarnedStars() const;

    std::string ReadableLevelNumber() const;
    bool HasBeenCompleted() const { return highscore > 0; }
};

}  // namespace pelto
