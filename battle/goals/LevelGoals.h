#pragma once

#include "level/file/DataLevelGoal.h"
#include "platform/scene/Component.h"

namespace pelto {

class GoalTarget;

/// Follows the goals of the level through one play. It raises `GoalsCompleted` when the required ones are met, and
/// `GoalsFailed` when something that had to be spared is crushed.
class LevelGoals final : public Component {
public:
    struct LevelGoal {
        DataLevelGoal goal;
        bool completed = false;  ///< In this play.
        int count = 0;           ///< Crushes and direct hits.
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Takes the goals of `Engine::Level` and binds the targets below its object. Does nothing a second time.
    void Init();
    void TargetCrushed(GoalTarget& target);
    void TargetDirectHit(GoalTarget& target);
    /// Tests the goals of score, destruction and defenders. It runs by itself once a second.
    void Check();
    /// Judges the goals that only the end can settle.
    void OnGameCompleted();
    /// What was judged as spared at a defeat is in danger again.
    void OnPlayOn();
    void SaveMedals();

    const std::vector<LevelGoal>& Goals() const { return _goals; }
    /// No required goal is open. That is a victory unless one has failed.
    bool RequiredCompleted() const { return _required_count <= 0; }
    /// A required goal can no longer be met, so there is no point in playing on.
    bool RequiredFailed() const { return _required_failed; }
    bool IsWon() const { return RequiredCompleted() && !RequiredFailed(); }
    bool IsScoreLevel() const { return _score_level; }
    /// Goals completed in this play.
    int GetMedalCount() const;
    /// In this play or an earlier one.
    bool IsGoalCompleted(int goal_id) const;
    /// Goals completed in this play whose medals have not been saved.
    int StarsEarnedCount() const;

private:
    void Bind(GoalTarget& target) const;
    void StartChecking();
    LevelGoal* OpenGoalOf(const GoalTarget& target);
    void Credit(LevelGoal& goal, GoalTarget& target);
    void SetCompleted(LevelGoal& goal, bool announce);

    std::vector<LevelGoal> _goals;
    std::vector<EntityId> _credited;  ///< Targets that have counted towards crushing, by a hit or by their end.
    int _required_count = 0;
    bool _required_failed = false;
    bool _initialized = false;
    bool _score_level = false;
};

}  // namespace pelto
