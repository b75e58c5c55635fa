#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/info/DataLevelListItem.h"

namespace pelto {

struct DataInfoLevel;

/// The levels in campaign order, and the way to their files. A level's number is its place among the items that are
/// included in the build, counted from 0.
class DataGameLevelInfos {
public:
    static constexpr size_t LevelsCacheSize = 2;

    std::vector<DataLevelListItem> levelList;

    void Describe(Fields& fields);

    /// Call after changing `levelList`.
    void ReconstructDicts();

    /// -1 for a level that is not included.
    int NumberByName(const std::string& name) const;
    /// The number of the last level included; -1 when none is.
    int LastNumber() const;
    /// Empty when no level is included.
    std::string GetFirstLevelName() const;
    const DataLevelListItem* GetLevelListItemByName_LOOP(const std::string& name) const;
    static bool IsSpecialLevelName(const std::string& name);

    static std::optional<std::string> GetJson(const std::string& levelName);
    /// The parsed level file, or null. The record outlives the cache for whoever still holds it.
    std::shared_ptr<const DataInfoLevel> GetItem(const std::string& levelName);
    void AddToCache(const std::string& levelName, std::shared_ptr<const DataInfoLevel> levelInfo);

    DataLevelListItem& AddNew(const std::shared_ptr<const DataInfoLevel>& levelInfo);
    void ClearAll();
    void ClearDicts();

private:
    std::map<std::string, int> _name_number_dict;
    std::map<std::string, std::shared_ptr<const DataInfoLevel>> _levels_cache_dict;
};

}  // namespace pelto
