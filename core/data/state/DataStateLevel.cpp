/*
 * Describes one level's progress, merges two copies of it and answers questions about its medals.
 * Medals are looked up by `goalId` with a linear search, and the stars are derived from them
 * rather than stored.
 */
#include "core/data/state/DataStateLevel.h"

#include <algorithm>

#include "core/data/Name.h"
#include "core/data/Tally.h"
#include "platform/base/Text.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataLevelMedalState::Describe(Fields& fields) {
    fields("goalId", goalId);
    fields("completed", completed);
}

void DataStateLevel::Describe(Fields& fields) {
    // The lower bound is `NoNumber`, so that -1 remains a valid value for levels outside the list.
    Tally(fields, "number", number, NoNumber);
    Name(fields, "name", name);
    fields("highscore", highscore);
    fields("heavyDestruction", heavyDestruction);
    fields("earnedMedals", earnedMedals);
    Tally(fields, "failCount", failCount);
    Tally(fields, "winCount", winCount);
    Tally(fields, "nearMissCount", nearMissCount);
    Tally(fields, "timesUntilWon", timesUntilWon);
    fields("gift_collected", gift_collected);
    fields("smile_feeback", smile_feeback);
}

// Leaves the counters, `gift_collected` and the rating as they are. Medals are joined by goal:
// earned in either copy means earned, and a goal known only to the other copy is added even if not
// completed.
void DataStateLevel::TakeHigher(const DataStateLevel& other) {
    highscore = std::max(highscore, other.highscore);
    heavyDestruction |= other.heavyDestruction;
    for (const DataLevelMedalState& medal : other.earnedMedals) {
        if (DataLevelMedalState* own = GetGoalById(medal.goalId)) {
            own->completed |= medal.completed;
        } else {
            earnedMedals.push_back(medal);
        }
    }
}

bool DataStateLevel::HasGoalId(int goalId) const {
    return std::ranges::count(earnedMedals, goalId, &DataLevelMedalState::goalId) > 0;
}

// The pointer leads into a vector and may dangle once a medal is added.
DataLevelMedalState* DataStateLevel::GetGoalById(int goalId) {
    const auto found = std::ranges::find(earnedMedals, goalId, &DataLevelMedalState::goalId);
    return found == earnedMedals.end() ? nullptr : &*found;
}

// An unknown goal counts as not completed.
bool DataStateLevel::IsGoalCompleted(int goalId) const {
    const auto found = std::ranges::find(earnedMedals, goalId, &DataLevelMedalState::goalId);
    return found != earnedMedals.end() && found->completed;
}

int DataStateLevel::EarnedStars() const {
    return static_cast<int>(std::ranges::count(earnedMedals, true, &DataLevelMedalState::completed));
}

std::string DataStateLevel::ReadableLevelNumber() const {
    // Numbers start at 0, so number 4 reads "Level 5". Adding in `long long` keeps the largest
    // `int` from overflowing.
    return Concat("Level ", number + 1LL);
}

}  // namespace pelto
