/*
 * Holds the player's level records and finds them through two indexes of positions, one by number
 * and one by name. New records go through `Append`, which stores and indexes them together; code
 * that edits `levels` directly, or reads it from a save, must call `ReconstructDicts` before any
 * lookup. Progress from another device is merged by `TakeHigher`, and `Synchronize` saves only
 * when the change mark is set.
 */
#include "core/data/state/DataGameStateLevels.h"

#include <algorithm>
#include <limits>

#include "core/Engine.h"
#include "core/data/Tally.h"
#include "core/data/info/DataGameInfo.h"
#include "core/saves/CloudManager.h"
#include "core/saves/GameStateSaver.h"
#include "platform/data/Fields.h"

namespace pelto {

/// Stored as a plain list.
template <>
struct FieldTraits<std::deque<DataStateLevel>> {
    // Replaces the whole deque, so earlier pointers to records end here and the indexes are stale
    // until rebuilt.
    static void Read(std::deque<DataStateLevel>& levels, const Json& json, ReadContext& context) {
        std::vector<DataStateLevel> list;
        FromJson(json, list, context);
        levels.assign(list.begin(), list.end());
    }
    static Json Write(const std::deque<DataStateLevel>& levels) {
        // The parentheses matter: braces would build a vector of two iterators instead of a copy
        // of the records.
        return ToJson(std::vector(levels.begin(), levels.end()));
    }
};

void DataGameStateLevels::Describe(Fields& fields) {
    // A win moves it on only from the level before, so it never passes the last level of the list.
    const int last = fields.IsLoading() ? Engine::GameInfo().levels.LastNumber() : LargestTally;
    // The lower bound is -1, the value before any level is completed.
    Tally(fields, "maxCompletedLevelIndex", maxCompletedLevelIndex, -1, last);
    fields("levels", levels);
}

DataStateLevel* DataGameStateLevels::GetItem(int number) {
    const auto found = _level_dict.find(number);
    return found == _level_dict.end() ? nullptr : &levels[found->second];
}

DataStateLevel* DataGameStateLevels::GetItemByName(const std::string& name) {
    const auto found = _scene_level_dict.find(name);
    return found == _scene_level_dict.end() ? nullptr : &levels[found->second];
}

DataStateLevel* DataGameStateLevels::Find(int number, const std::string& name) {
    return number == DataStateLevel::NoNumber ? GetItemByName(name) : GetItem(number);
}

DataStateLevel& DataGameStateLevels::AddLevelState(DataStateLevel record) {
    SetDirty();
    return Append(std::move(record));
}

// Leaves the change mark alone, unlike `AddLevelState`. Adding at the end of a deque keeps
// references to the other records valid.
DataStateLevel& DataGameStateLevels::Append(DataStateLevel record) {
    levels.push_back(std::move(record));
    Index(levels.size() - 1);
    return levels.back();
}

void DataGameStateLevels::Index(size_t position) {
    const DataStateLevel& level = levels[position];
    // Records without a number all share -1 and would overwrite one another, so they can be found
    // by name only.
    if (level.number != DataStateLevel::NoNumber) {
        _level_dict[level.number] = position;
    }
    _scene_level_dict[level.name] = position;
}

void DataGameStateLevels::ReconstructDicts() {
    // Clearing first removes the keys of records that were renumbered or renamed.
    _level_dict.clear();
    _scene_level_dict.clear();
    for (size_t position = 0; position < levels.size(); ++position) {
        Index(position);
    }
}

// Does not set the change mark, so the caller must do so for the result to be saved. For example,
// merging a highest level of 7 into 4 gives 7; levels known to both are combined, and the rest are
// appended.
void DataGameStateLevels::TakeHigher(const DataGameStateLevels& other) {
    maxCompletedLevelIndex = std::max(maxCompletedLevelIndex, other.maxCompletedLevelIndex);
    // `Find` relies on the indexes, and a stale one would append a second record for a level
    // already held.
    ReconstructDicts();
    for (const DataStateLevel& level : other.levels) {
        if (DataStateLevel* own = Find(level.number, level.name)) {
            own->TakeHigher(level);
        } else {
            Append(level);
        }
    }
}

int DataGameStateLevels::GetTotalEarnedStars() const {
    int stars = 0;
    for (const DataStateLevel& level : levels) {
        stars += level.EarnedStars();
    }
    return stars;
}

int DataGameStateLevels::GetThreeStarLevelCount() const {
    // Counts levels with exactly three completed medals.
    return static_cast<int>(std::ranges::count(levels, 3, &DataStateLevel::EarnedStars));
}

int DataGameStateLevels::CalcTotalScores() const {
    // Summed in 64 bits, since two highscores of 2,000,000,000 already exceed an `int`; the result
    // is then capped at 2,147,483,647.
    int64_t total = 0;
    for (const DataStateLevel& level : levels) {
        total += level.highscore;
    }
    return static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

std::string DataGameStateLevels::ToJson() const {
    return WriteRecord(*this);
}

void DataGameStateLevels::Synchronize() {
    const GameStateSaver::Batch batch;
    if (std::exchange(_data_dirty, false)) {
        GameStateSaver::SetGameStateLevels(ToJson());
        CloudManager::SaveLevels();
    }
}

}  // namespace pelto
