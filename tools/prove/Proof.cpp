#include "tools/prove/Proof.h"

#include <bit>

#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "platform/base/Random.h"
#include "tools/prove/Search.h"
#include "tools/prove/WhatIf.h"
#include "tools/script/Gunnery.h"
#include "tools/script/InputCommands.h"
#include "weapons/ammo/Ammo.h"

namespace pelto::prover {
namespace {

constexpr int GentleLevels = 6;
constexpr int GentleWinsInTen = 8;
constexpr int FairWinsInTen = 3;
constexpr int TrivialWinsInTen = 3;
constexpr float Mistiming = 0.03f;  ///< Real seconds, either way.
/// Real seconds into the swing: from a lob that comes down at the castle to a throw into the ground before it.
constexpr float FirstForwardRelease = 1.4f;
constexpr float LastForwardRelease = 3.1f;
constexpr float LatestRandomTap = 2;  ///< Seconds of flight.

bool PlayMistimed(ScriptRunner& runner, const Plan& plan, RandomStream dice) {
    for (Shot shot : plan.Shots()) {
        shot.swing += dice.Range(-Mistiming, Mistiming) * shot.timeScale;
        shot.secondTap += shot.secondTap > 0 ? dice.Range(-Mistiming, Mistiming) : 0;
        shot.Play(runner);
    }
    Gunnery::Finish(runner);
    return Outcome::Of(runner).won;
}

bool PlayAtRandom(ScriptRunner& runner, RandomStream dice) {
    for (size_t shot = 0; shot < Plan().shots.size() && Gunnery::ReachLauncher(runner); ++shot) {
        Tap(runner, Gunnery::OpenSky());
        runner.Wait(dice.Range(FirstForwardRelease, LastForwardRelease));
        Tap(runner, Gunnery::OpenSky());
        if (Engine::touchController->IsWaitingFor2ndTap()) {
            Gunnery::TapAt(runner, Clock::Now() + dice.Range(0.0f, LatestRandomTap));
        }
        Gunnery::Settle(runner);
    }
    return Outcome::Of(runner).won;
}

int CountWins(int trials, const std::function<bool(RandomStream)>& play) {
    int wins = 0;
    for (int trial = 1; trial <= trials; ++trial) {
        wins += WhatIf([&] { return play(RandomStream(trial)); });
    }
    return wins;
}

}  // namespace

Proof::Proof(ScriptRunner& runner, std::string level, Effort effort) : _level(std::move(level)), _effort(effort) {
    runner.Execute("skip-tutorials");
    runner.Execute("level " + _level);
    Gunnery::ReachLauncher(runner);
    _number = Engine::Level()->LevelNumber() + 1;
    _ammunition = Engine::Level()->Ammo().CalcLeftAmmoCount();
    _allMedals = (1u << Engine::Level()->Info().goals.size()) - 1;

    SearchForPlans(runner);
    _randomWins = CountWins(_effort.trials, [&](RandomStream dice) { return PlayAtRandom(runner, dice); });
}

void Proof::SearchForPlans(ScriptRunner& runner) {
    for (int search = 1; search <= _effort.searches && (_medals != _allMedals || !IsFair()); ++search) {
        const unsigned wanted = IsWon() ? std::bit_floor(_allMedals & ~_medals) : 0;
        const Plan plan = WhatIf([&] { return Search(runner, wanted, RandomStream(search)); });
        if (!plan.outcome.won) {
            _best = IsWon() ? _best : plan;
            continue;
        }
        _medals |= plan.outcome.medals;
        _fewestShots = IsWon() ? std::min(_fewestShots, plan.count) : plan.count;
        if (IsWon() && IsFair()) {
            continue;
        }
        if (const int wins = CountMistimedWins(runner, plan); !IsWon() || wins > _mistimedWins) {
            _best = plan;
            _mistimedWins = wins;
        }
    }
}

int Proof::CountMistimedWins(ScriptRunner& runner, const Plan& plan) const {
    return CountWins(_effort.trials, [&](RandomStream dice) { return PlayMistimed(runner, plan, dice); });
}

bool Proof::IsFair() const {
    return _mistimedWins * 10 >= _effort.trials * (_number <= GentleLevels ? GentleWinsInTen : FairWinsInTen);
}

bool Proof::IsTrivial() const {
    const bool mayBeEasy = _number <= GentleLevels || _level.ends_with("_tut");
    return !mayBeEasy && _randomWins > 0 && _randomWins * 10 >= _effort.trials * TrivialWinsInTen;
}

std::string Proof::Faults() const {
    if (!IsWon()) {
        return "not won";
    }
    return std::string(
        Trim(Concat(_medals != _allMedals ? "medal " : "", IsFair() ? "" : "unfair ", IsTrivial() ? "trivial" : "")));
}

std::string Proof::TableRow() const {
    std::string medals;
    for (unsigned bit = 1; bit <= _allMedals; bit <<= 1) {
        medals += _medals & bit ? '+' : '-';
    }
    return Concat("| ", _number, " | ", _level, " | ", _ammunition, " | ", _fewestShots, " | ", medals, " | ",
                  _mistimedWins, "/", _effort.trials, " | ", _randomWins, "/", _effort.trials, " | ",
                  _best.outcome.score, " | ", RoundToInt(_best.outcome.destruction * 100), "% | ", Faults(), " |\n");
}

std::string Proof::Script() const {
    std::string script = Concat("# Written by pelto-prove.\nskip-tutorials\nlevel ", _level, "\n");
    for (const Shot& shot : _best.Shots()) {
        for (const std::string& line : shot.Lines()) {
            script += line + "\n";
        }
    }
    return script + "finish\nuntil result == victory\n";
}

}  // namespace pelto::prover
