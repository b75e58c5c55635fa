/*
 * Pairs a level's fields with their keys in the level file and answers questions about its goals
 * and ammunition. The queries scan the lists afresh at each call and cache nothing, so they follow
 * any change to the goals or ammo. An empty list gives null or false.
 */
#include "level/file/DataInfoLevel.h"

#include <algorithm>

#include "core/data/Name.h"
#include "platform/data/Fields.h"

namespace pelto {

void SerializedLevelData::Describe(Fields& fields) {
    fields("serializedVersion", serializedVersion);
    fields("levels", levels);
}

void DataInfoLevel::Describe(Fields& fields) {
    fields("title", title);
    // The player's progress keeps it, and a save holds no longer name.
    Name(fields, "name", name);
    fields("maxDestruction", maxDestruction);
    fields("version", version);
    fields("goals", goals);
    fields("ammo", ammo);
    fields("ammoProbabilities", ammoProbabilities);
    fields("loot", loot);
    fields("freeBoosts", freeBoosts);
    fields("dontShuffleAmmo", dontShuffleAmmo);
    fields("has_gift_box", has_gift_box);
    fields("levelData", levelData);
}

const DataLevelGoal* DataInfoLevel::GetGoalById(int id) const {
    const auto found = std::ranges::find(goals, id, &DataLevelGoal::goalId);
    // Points into `goals`, so it holds only until that list is changed or the level is destroyed.
    return found == goals.end() ? nullptr : &*found;
}

const DataLevelGoal* DataInfoLevel::GetGoalByType(DataLevelGoal::Type type) const {
    const auto found = std::ranges::find(goals, type, &DataLevelGoal::type);
    return found == goals.end() ? nullptr : &*found;
}

bool DataInfoLevel::IsScoreLevel() const {
    return std::ranges::any_of(goals, [](const DataLevelGoal& goal) {
        // An optional score goal, worth only a medal, does not make this a score level.
        return goal.required && goal.type == DataLevelGoal::Type::AchieveScore;
    });
}

bool DataInfoLevel::HasAmmunition() const {
    // Slots with a count of 0 do not help: counts of 0, 0 give false, 0, 3 give true.
    return std::ranges::any_of(ammo, [](const AmmoSlot& slot) { return slot.count > 0; });
}

bool DataInfoLevel::CanBeWon() const {
    return std::ranges::any_of(goals, &DataLevelGoal::CountsTowardsVictory);
}

}  // namespace pelto
