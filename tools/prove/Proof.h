#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "tools/prove/Plan.h"

namespace pelto::prover {

/// What playing one level many times over has shown.
class Proof {
public:
    struct Effort {
        int searches = 5;  ///< At most: it stops once every medal is earned and a plan is fair.
        int trials = 20;   ///< Of a mistimed plan, and of random releases. With 0 neither is tried.
    };

    /// What a world is played for. Each gets worlds of its own, so that a plan is judged on castles it was not fitted
    /// to: the mistimed worlds choose among the searches' wins, and the kept one is judged afresh in worlds of
    /// `Judging`, which chose nothing.
    enum class Use { Search, Mistiming, Random, Judging };
    /// Of the `index`th world (from 1) of that use. The first search plays with the tests' seed.
    static std::uint64_t WorldSeed(Use use, int index);
    /// Told of every battle once it is entered, before the first shot: what it is played for, or nothing for a look at
    /// the world that the tests replay.
    using Watcher = std::function<void(std::optional<Use>)>;

    static constexpr char Heading[] =
        "| no. | level | ammunition | shots | medals | mistimed | random | score | wrecked | faults |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";

    /// Enters the level as a new player who has seen the tutorials.
    Proof(ScriptRunner& runner, std::string level, Effort effort, Watcher watcher = {});

    bool IsWon() const { return _best.outcome.won; }
    /// Empty for a sound level.
    std::string Faults() const;
    std::string TableRow() const;
    /// The play script of the win that best survives mistiming, of those that win in the world the tests replay.
    std::string Script() const;

private:
    /// Plays in the world of that seed.
    template <class Play>
    auto InWorld(ScriptRunner& runner, std::optional<Use> use, std::uint64_t seed, const Play& play) const;
    void SearchForPlans(ScriptRunner& runner);
    int CountMistimedWins(ScriptRunner& runner, const Plan& plan);
    /// Of `trials` battles, each in a world of its own and with dice of its own.
    int CountWins(ScriptRunner& runner, Use use, const std::function<Outcome(RandomStream)>& play);
    /// The best win whose script, `finish` and all, wins in the world that the tests replay.
    void ChooseScript(ScriptRunner& runner);
    /// Replaces the mistimed wins that chose the written plan by its wins in fresh worlds.
    void JudgeWrittenPlan(ScriptRunner& runner);
    bool ScriptWins(ScriptRunner& runner, const Plan& plan) const;
    bool IsTutorial() const;
    bool IsFair() const;
    bool IsTrivial() const;
    bool HasOpenGoals() const;

    std::string _level;
    Effort _effort;
    Watcher _watcher;
    int _number = 0;  ///< From 1.
    int _ammunition = 0;
    unsigned _allMedals = 0;
    unsigned _medals = 0;  ///< Earned in any of the wins.
    Plan _best;
    struct JudgedPlan {
        Plan plan;
        int mistimedWins = -1;  ///< -1 when it was not tried.
    };
    std::vector<JudgedPlan> _wins;  ///< Of the searches.
    Plan _written;
    int _fewestShots = 0;
    int _mistimedWins = 0;  ///< Of the plan in hand; once it is chosen, in worlds that played no part in choosing it.
    int _randomWins = 0;
    int _lostOverRuins = 0;  ///< Of all the battles played, those lost with a required goal outlasting the defenders.
    bool _openGoalsExplained = false;
    bool _scriptWins = false;
};

}  // namespace pelto::prover
