#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/data/state/DataStateLevel.h"

namespace pelto {

/// The player's progress on all levels. It is saved under a key of its own, and only by its own `Synchronize`.
class DataGameStateLevels {
public:
    int maxCompletedLevelIndex = -1;
    /// In the order first opened. A record stays where it is as others are added, so a battle can hold on to one.
    std::deque<DataStateLevel> levels;

    void Describe(Fields& fields);

    DataStateLevel* GetItem(int number);
    DataStateLevel* GetItemByName(const std::string& name);
    /// The record of a level: by its number, or by its name if it has none.
    DataStateLevel* Find(int number, const std::string& name);
    DataStateLevel& AddLevelState(DataStateLevel record);

    /// Call after changing `levels`, or the number or name of a record.
    void ReconstructDicts();

    /// Adds the progress of another device, level by level, in whatever order that device opened them.
    void TakeHigher(const DataGameStateLevels& other);

    int GetTotalEarnedStars() const;
    int GetThreeStarLevelCount() const;
    int CalcTotalScores() const;

    std::string ToJson() const;
    void SetDirty() { _data_dirty = true; }
    /// Saves and uploads the progress if it is marked as changed.
    void Synchronize();

private:
    DataStateLevel& Append(DataStateLevel record);
    void Index(size_t position);

    std::map<int, size_t> _level_dict;
    std::map<std::string, size_t> _scene_level_dict;
    bool _data_dirty = false;
};

}  // namespace pelto
