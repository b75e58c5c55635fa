#pragma once

#include "core/data/state/DataStateLevel.h"
#include "level/file/DataLevelGoal.h"
#include "platform/scene/Component.h"

namespace pelto {

class GoalRow;
class Label;
class UiRect;

/// A list that fills itself with a level's goals, the required ones above the rest, and marks those that are met.
class LevelStartScrollUI final : public Component {
public:
    Ref<Label> levelTitle;
    Ref<Label> levelNumber;
    Ref<SceneObject> content;
    Ref<UiRect> bonusContent;
    Template goalRowTemplate;
    Ref<UiRect> rowMarker;  ///< The first required row. Its height is that of a line.
    Ref<UiRect> bonusRowMarker;
    bool standalone = false;      ///< Fills itself from the level being played.
    bool checkLevelGoals = true;  ///< Also marks what has been met in this play.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { UpdateMedals(); }

    void Init(const std::string& title, const std::vector<DataLevelGoal>& goals);
    void UpdateMedals();
    void CheckGoal(GoalRow& row) const;
    void SetLevelState(const DataStateLevel& state) { _level_state = state; }
    void SetOnlyGeneralGoals(bool only) { _only_general_goals = only; }
    bool Quest() const { return _quest; }
    void SetQuest(bool quest) { _quest = quest; }

private:
    bool IsMet(int goalId) const;
    void AddRow(const DataLevelGoal& goal);

    std::vector<Ref<GoalRow>> _required_goals;
    std::vector<Ref<GoalRow>> _bonus_goals;
    DataStateLevel _level_state;
    bool _only_general_goals = false;
    bool _quest = false;
};

}  // namespace pelto
