/*
 * Orders the levels by number and writes them as one JSON text, with all of them in `levelList`
 * and only the numbered ones in `loot`.
 */
#include "tools/levels/output/Campaign.h"

#include "core/data/info/DataInfoLevelLoot.h"
#include "core/data/info/DataLevelListItem.h"
#include "platform/base/Text.h"

namespace pelto::maker {

std::string WriteLevelList(std::vector<const CompiledLevel*> levels) {
    // Levels without a number count as the largest integer and go last, in the order they were
    // given: 3, none, 1 becomes 1, 3, none.
    std::ranges::stable_sort(
        levels, {}, [](const CompiledLevel* level) { return level->number.value_or(std::numeric_limits<int>::max()); });
    std::vector<DataLevelListItem> items;
    std::vector<DataInfoLevelLoot> loot;
    const CompiledLevel* previous = nullptr;
    for (const CompiledLevel* level : levels) {
        const DataInfoLevel& info = level->info;
        // Equal numbers are neighbours after the sort, so a look at the previous level is enough.
        // Levels without a number may follow one another.
        if (previous && level->number && previous->number == level->number) {
            throw std::runtime_error(
                Concat(previous->info.name, " and ", info.name, " are both number ", *level->number));
        }
        items.push_back(
            {info.name, level->CastleCount(), info.IsScoreLevel(), info.has_gift_box, level->number.has_value()});
        if (level->number) {
            loot.push_back({level->coins, info.loot});
        }
        previous = level;
    }
    return Json(Json::Object{{"levelList", ToJson(items)}, {"loot", ToJson(loot)}}).Dump(true);
}

}  // namespace pelto::maker
