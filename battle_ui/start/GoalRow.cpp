/*
 * Fills one row with a goal's wording, kind icon and underline, and switches its medal between two
 * sprites. The row keeps no completion flag: the sprite now on `icon` is the state, so whoever
 * replaces `icon` also changes what `IsCompleted` answers. `SetGoalInfo` leaves the medal alone,
 * and `SetCompleted` is what changes it.
 */
#include "battle_ui/start/GoalRow.h"

#include "core/interface/ImageHighlighter.h"
#include "level/file/DataLevelGoal.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

std::string Stressed(const std::string& text) {
    return "<color=#881616>" + text + "</color>";
}

}  // namespace

void GoalRow::Describe(Fields& fields) {
    fields("text", text);
    fields("icon", icon);
    fields("emptySprite", emptySprite);
    fields("completedSprite", completedSprite);
    fields("medalHighlight", medalHighlight);
    fields("underline", underline);
    fields("kindIcon", kindIcon);
    fields("kindSprites", kindSprites);
}

void GoalRow::Init() {
    SetCompleted(false, true);
}

void GoalRow::SetGoalInfo(const DataLevelGoal& goal) {
    SetText(Wording(goal));
    _goal_id = goal.goalId;
    underline->SetActive(goal.required);
    // `at` throws if the type has no sprite in the list, so a new goal type needs one at its
    // place.
    kindIcon->sprite = kindSprites.at(static_cast<int>(goal.type));
}

void GoalRow::SetText(std::string wording) {
    text->SetText(std::move(wording));
}

bool GoalRow::IsCompleted() const {
    return icon->sprite == completedSprite;
}

void GoalRow::SetCompleted(bool f, bool blink) {
    if (IsCompleted() == f) {
        return;
    }
    // Reached only when the state changes, so repeating a state does not blink, and neither does
    // clearing a medal.
    if (f && blink && medalHighlight) {
        medalHighlight->Blink();
    }
    icon->sprite = f ? completedSprite : emptySprite;
}

std::string GoalRow::Wording(const DataLevelGoal& goal) {
    const int target = RoundToInt(goal.targetValue);
    switch (goal.type) {
        case DataLevelGoal::Type::AchieveDestroyRate:
            // The target is a fraction, scaled before it is rounded: 0.75 gives 75%, where
            // `target` would already have become 1.
            return ReplaceAll(goal.text, DataLevelGoal::X, Concat(RoundToInt(goal.targetValue * 100), '%'));
        case DataLevelGoal::Type::AchieveScore:
            return Stressed(GroupDigits(target)) + " score";
        case DataLevelGoal::Type::UseNShots:
            return Stressed(GroupDigits(target)) + (target == 1 ? " shot" : " shots");
        case DataLevelGoal::Type::CrushAllUnits:
            return Stressed("Crush everyone");
        default:
            return goal.text;
    }
}

}  // namespace pelto
