/*
 * Keeps the campaign's level list, numbers the levels included in the build and loads their files
 * on demand. `ReconstructDicts` builds the index behind `NumberByName`, while the other list
 * queries scan `levelList` itself. `GetItem` goes through a small cache of parsed levels, which
 * `AddNew` fills too.
 */
#include "core/data/info/DataGameLevelInfos.h"

#include <algorithm>

#include "core/Consts.h"
#include "core/resources/ResourceFactory.h"
#include "core/utils/CommonUtils.h"
#include "level/file/DataInfoLevel.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataGameLevelInfos::Describe(Fields& fields) {
    fields("levelList", levelList);
}

void DataGameLevelInfos::ReconstructDicts() {
    _name_number_dict.clear();
    int number = 0;
    for (const DataLevelListItem& item : levelList) {
        if (item.includedInBuild) {
            // Only included items use up a number: with A, B left out and C, A is 0 and C is 1. A
            // name listed twice keeps its later number.
            _name_number_dict[item.name] = number++;
        }
    }
}

// An empty name gives -1 even if the list holds an item without a name.
int DataGameLevelInfos::NumberByName(const std::string& name) const {
    const auto found = _name_number_dict.find(name);
    return name.empty() || found == _name_number_dict.end() ? -1 : found->second;
}

// Counts the list rather than the index, so it is right even before `ReconstructDicts`. Three
// included levels give 2.
int DataGameLevelInfos::LastNumber() const {
    return static_cast<int>(std::ranges::count(levelList, true, &DataLevelListItem::includedInBuild)) - 1;
}

std::string DataGameLevelInfos::GetFirstLevelName() const {
    const auto first = std::ranges::find(levelList, true, &DataLevelListItem::includedInBuild);
    return first == levelList.end() ? std::string() : first->name;
}

// Finds items left out of the build too. The pointer is into `levelList` and does not survive its
// growth.
const DataLevelListItem* DataGameLevelInfos::GetLevelListItemByName_LOOP(const std::string& name) const {
    const auto found = std::ranges::find(levelList, name, &DataLevelListItem::name);
    return found == levelList.end() ? nullptr : &*found;
}

bool DataGameLevelInfos::IsSpecialLevelName(const std::string& name) {
    return name == Consts::DailyQuest;
}

std::optional<std::string> DataGameLevelInfos::GetJson(const std::string& levelName) {
    return ResourceFactory::GetJson(levelName, Consts::Levels);
}

// A missing or unparsable level is not cached, so each further call for it tries the resource
// again.
std::shared_ptr<const DataInfoLevel> DataGameLevelInfos::GetItem(const std::string& levelName) {
    if (const auto cached = _levels_cache_dict.find(levelName); cached != _levels_cache_dict.end()) {
        return cached->second;
    }
    const std::string text = GetJson(levelName).value_or("");
    if (text.empty()) {
        CommonUtils::Print("Warning, level json not found!", levelName);
        return nullptr;
    }
    std::shared_ptr<const DataInfoLevel> level = DataInfoLevel::Parse(text, levelName);
    if (level) {
        AddToCache(levelName, level);
    }
    return level;
}

void DataGameLevelInfos::AddToCache(const std::string& levelName, std::shared_ptr<const DataInfoLevel> levelInfo) {
    // The check precedes the insertion, so with two levels held, a third empties the cache and is
    // then stored alone.
    if (_levels_cache_dict.size() >= LevelsCacheSize) {
        _levels_cache_dict.clear();
    }
    _levels_cache_dict[levelName] = std::move(levelInfo);
}

// `levelInfo` must not be null. The reference returned holds until `levelList` grows again, and
// `NumberByName` does not see the new item before `ReconstructDicts`.
DataLevelListItem& DataGameLevelInfos::AddNew(const std::shared_ptr<const DataInfoLevel>& levelInfo) {
    AddToCache(levelInfo->name, levelInfo);
    return levelList.emplace_back(DataLevelListItem{.name = levelInfo->name});
}

void DataGameLevelInfos::ClearAll() {
    levelList.clear();
    ClearDicts();
}

// `levelList` stays, so until `ReconstructDicts` runs, `NumberByName` gives -1 for every level
// while `LastNumber` still counts them.
void DataGameLevelInfos::ClearDicts() {
    _name_number_dict.clear();
    _levels_cache_dict.clear();
}

}  // namespace pelto
