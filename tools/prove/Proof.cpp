/*
 * Judges one level by playing it many times. The constructor does all the work in a fixed order:
 * it reads the level's facts, searches for winning plans, plays at random, chooses the plan to
 * write down and judges that plan anew. Each battle runs through `InWorld` with a seed of its own
 * choosing, and the counts gathered on the way feed `IsFair`, `IsTrivial` and `HasOpenGoals`.
 * `Faults`, `TableRow` and `Script` only report what is then stored.
 */
#include "tools/prove/Proof.h"

#include <bit>

#include "core/Engine.h"
#include "level/Level.h"
#include "platform/base/Random.h"
#include "platform/data/Resource.h"
#include "tools/levels/source/Parser.h"
#include "tools/prove/Search.h"
#include "tools/prove/Trials.h"
#include "tools/script/Gunnery.h"
#include "tools/script/ScriptRunner.h"
#include "weapons/ammo/Ammo.h"

namespace pelto::prover {
namespace {

// The limits are wins in twenty, whatever the number of trials; `IsFair` and `IsTrivial` scale
// them.
constexpr int GentleLevels = 6;
constexpr int GentleWinsInTwenty = 18;
constexpr int FairWinsInTwenty = 9;
constexpr int MostRandomWinsInTwenty = 4;
/// Seeds apart between the worlds of one use and the next; no proof plays nearly so many.
constexpr std::uint64_t WorldsPerUse = 1'000'000;
/// Whether the level's author has said why its required goals may outlast the defenders.
bool ExplainsOpenGoals(const std::string& level) {
    // A level without a source file counts as unexplained. Only unindented lines are looked at,
    // not the children of others.
    const auto text = Resources::ReadFile(std::filesystem::path(PELTO_LEVEL_SOURCES) / (level + ".castle"));
    return text && std::ranges::any_of(maker::ParseSource(*text),
                                       [](const maker::Statement& line) { return line.word == "open-goals"; });
}

}  // namespace

template <class Play>
auto Proof::InWorld(ScriptRunner& runner, std::optional<Use> use, std::uint64_t seed, const Play& play) const {
    return prover::InWorld(runner, _level, seed, [&] {
        // Called inside the new world, before the play begins. The use is empty for runs that
        // belong to none, such as the replay in `ScriptWins`.
        if (_watcher) {
            _watcher(use);
        }
        return play();
    });
}

Proof::Proof(ScriptRunner& runner, std::string level, Effort effort, Watcher watcher)
    : _level(std::move(level)), _effort(effort), _watcher(std::move(watcher)) {
    runner.Execute("skip-tutorials");
    const auto [number, ammunition, goals] = InWorld(runner, std::nullopt, ScriptRunner::Options{}.seed, [] {
        return std::array{Engine::Level()->LevelNumber() + 1, Engine::Level()->Ammo().CalcLeftAmmoCount(),
                          static_cast<int>(Engine::Level()->Info().goals.size())};
    });
    _number = number;
    _ammunition = ammunition;
    // One bit for each goal: 3 goals give 7. It must be set before the search, which stops by it.
    _allMedals = (1u << goals) - 1;

    _openGoalsExplained = ExplainsOpenGoals(_level);
    SearchForPlans(runner);
    _randomWins = CountWins(runner, Use::Random, [&](RandomStream dice) { return PlayAtRandom(runner, dice); });
    ChooseScript(runner);
    JudgeWrittenPlan(runner);
}

// Indices count from 1. For a use whose value is 2, index 1 gives the default seed plus 2,000,000
// and index 5 gives 2,000,004.
std::uint64_t Proof::WorldSeed(Use use, int index) {
    return ScriptRunner::Options{}.seed + static_cast<std::uint64_t>(use) * WorldsPerUse + index - 1;
}

int Proof::CountWins(ScriptRunner& runner, Use use, const std::function<Outcome(RandomStream)>& play) {
    int wins = 0;
    for (int trial = 1; trial <= _effort.trials; ++trial) {
        // World and dice depend only on the use and the trial, so all plans counted under
        // `Use::Mistiming` meet the same worlds and the same dice, and their wins can be compared.
        const Outcome outcome = InWorld(runner, use, WorldSeed(use, trial), [&] { return play(RandomStream(trial)); });
        wins += outcome.won;
        _lostOverRuins += outcome.lostOverRuin;
    }
    return wins;
}

void Proof::SearchForPlans(ScriptRunner& runner) {
    for (int search = 1; search <= _effort.searches && (_medals != _allMedals || !IsFair()); ++search) {
        // Once there is a win, the search aims at the highest medal still missing: with 7 for all
        // and 1 held, 6 is missing and 4 is wanted. It is 0 when only fairness is lacking.
        const unsigned wanted = IsWon() ? std::bit_floor(_allMedals & ~_medals) : 0;
        const Plan plan = InWorld(runner, Use::Search, WorldSeed(Use::Search, search),
                                  [&] { return Search(runner, wanted, RandomStream(search)); });
        _lostOverRuins += plan.outcome.lostOverRuin;
        if (!plan.outcome.won) {
            // Until something is won, the latest loss is kept so that there is a plan to report.
            _best = IsWon() ? _best : plan;
            continue;
        }
        // Medals add up over all winning plans, so a full set does not mean that one plan earns
        // them all.
        _medals |= plan.outcome.medals;
        _fewestShots = IsWon() ? std::min(_fewestShots, plan.count) : plan.count;
        if (IsWon() && IsFair()) {
            // The level is already fair, so the costly trials are skipped. The -1 marks the count
            // as not taken and sorts behind every real one.
            _wins.push_back({plan, -1});
            continue;
        }
        const int wins = CountMistimedWins(runner, plan);
        _wins.push_back({plan, wins});
        if (!IsWon() || wins > _mistimedWins) {
            _best = plan;
            _mistimedWins = wins;
        }
    }
}

int Proof::CountMistimedWins(ScriptRunner& runner, const Plan& plan) {
    return CountWins(runner, Use::Mistiming, [&](RandomStream dice) { return PlayMistimed(runner, plan, dice); });
}

// Tries the wins from the sturdiest down and stops at the first that holds: counts of 12, -1 and
// 15 are tried as 15, 12, -1, and equal ones in the order found. If none holds, `_best` is written
// instead.
void Proof::ChooseScript(ScriptRunner& runner) {
    // A win found in another world may lose in the tests' one, where another of the searches' wins still holds.
    std::ranges::stable_sort(_wins, std::greater(), &JudgedPlan::mistimedWins);
    const auto written =
        std::ranges::find_if(_wins, [&](const JudgedPlan& win) { return ScriptWins(runner, win.plan); });
    _scriptWins = written != _wins.end();
    _written = _scriptWins ? written->plan : _best;
}

void Proof::JudgeWrittenPlan(ScriptRunner& runner) {
    // The best of several plans on the worlds that chose it is luckier there than it will be on a player's castle.
    if (IsWon()) {
        // This replaces the count from the search, so `IsFair` and the reports speak of the
        // written plan from here on. It therefore has to follow `ChooseScript`.
        _mistimedWins =
            CountWins(runner, Use::Judging, [&](RandomStream dice) { return PlayMistimed(runner, _written, dice); });
    }
}

bool Proof::ScriptWins(ScriptRunner& runner, const Plan& plan) const {
    try {
        // The default seed makes this the world of the first look in the constructor. `Play` is
        // used, not `Try`, because a script cannot leave out a tap.
        return InWorld(runner, std::nullopt, ScriptRunner::Options{}.seed, [&] {
            for (const Shot& shot : plan.Shots()) {
                shot.Play(runner);
            }
            runner.Execute("finish");
            return Outcome::Of(runner).won;
        });
    } catch (const ScriptFailure&) {
        return false;  // as the script would fail, a second tap that the shot in flight does not wait for say
    }
}

bool Proof::IsTutorial() const {
    return _level.ends_with("_tut");
}

bool Proof::IsFair() const {
    const bool gentle = _number <= GentleLevels || IsTutorial();
    // Multiplied out to stay in whole numbers. With 40 trials a gentle level needs 36 wins and
    // another one 18; reaching the limit is enough.
    return _mistimedWins * 20 >= _effort.trials * (gentle ? GentleWinsInTwenty : FairWinsInTwenty);
}

bool Proof::IsTrivial() const {
    // Here the limit itself is still allowed: of 40 random trials 8 may win, and the ninth makes
    // the level trivial. Tutorials are exempt.
    return !IsTutorial() && _randomWins * 20 > _effort.trials * MostRandomWinsInTwenty;
}

bool Proof::HasOpenGoals() const {
    // A single such loss in any search or trial is enough.
    return _lostOverRuins > 0 && !_openGoalsExplained;
}

std::string Proof::Faults() const {
    // Without a win the other faults would say nothing, as they are measured on winning plans.
    if (!IsWon()) {
        return HasOpenGoals() ? "not won, open goals" : "not won";
    }
    return std::string(
        Trim(Concat(_medals != _allMedals ? "medal " : "", IsFair() ? "" : "unfair ", _scriptWins ? "" : "script lost ",
                    IsTrivial() ? "trivial " : "", HasOpenGoals() ? "open goals" : "")));
}

std::string Proof::TableRow() const {
    std::string medals;
    // The first goal comes first: with 3 goals and medals of 5 the column reads `+-+`.
    for (unsigned bit = 1; bit <= _allMedals; bit <<= 1) {
        medals += _medals & bit ? '+' : '-';
    }
    return Concat("| ", _number, " | ", _level, " | ", _ammunition, " | ", _fewestShots, " | ", medals, " | ",
                  _mistimedWins, "/", _effort.trials, " | ", _randomWins, "/", _effort.trials, " | ",
                  _written.outcome.score, " | ", RoundToInt(_written.outcome.destruction * 100), "% | ", Faults(),
                  " |\n");
}

std::string Proof::Script() const {
    std::string script = Concat("# Written by pelto-prove.\nskip-tutorials\nlevel ", _level, "\n");
    for (const Shot& shot : _written.Shots()) {
        for (const std::string& line : shot.Lines()) {
            script += line + "\n";
        }
    }
    // The last line makes the script itself demand the victory that `ScriptWins` looked for.
    return script + "finish\nuntil result == victory\n";
}

}  // namespace pelto::prover
