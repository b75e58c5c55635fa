/*
 * Plays a battle greedily, one shot at a time. The swing is watched once in a copy of the game,
 * its recorded releases give a spread of candidate shots, and each candidate is played in a
 * further copy and scored there. Only the best one is then played in the real battle. Since the
 * copies leave this battle where it was, all candidates for one shot start from the same state,
 * while the next shot is chosen from whatever the last one left.
 */
#include "tools/prove/Search.h"

#include "battle/goals/LevelGoals.h"
#include "castle/blocks/CastleBlock.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/base/Random.h"
#include "tools/prove/WhatIf.h"
#include "tools/script/Gunnery.h"
#include "tools/script/InputCommands.h"

namespace pelto::prover {
namespace {

constexpr int DirectShots = 9;           ///< Tried before each shot, with one kind of ammunition; and a lob.
constexpr int ShotsPerExtraKind = 3;     ///< More for each further kind.
constexpr float EarliestRelease = 1.1f;  ///< Game seconds into the swing.
constexpr float LatestRelease = 1.65f;
constexpr float LongestSecondTapLead = 20;  ///< Units short of the target.

// Worths are only compared with each other, so the proportions are what counts: a wanted medal
// weighs as much as ten others or fifteen defenders.
constexpr float VictoryWorth = 1000;
constexpr float CastleWorth = 100;
constexpr float WantedMedalWorth = 150;
constexpr float MedalWorth = 15;
constexpr float DefenderWorth = 10;
constexpr float WreckageWorth = 30;

struct Release {
    float swing;
    float timeScale;
    Gunnery::Throw flight;
};

/// Every frame of the swing's forward part.
struct Swing {
    // A fixed array, not a vector: `WhatIf` brings back plain bytes and refuses a type whose
    // destructor has work to do.
    std::array<Release, 200> releases;
    int count = 0;
};

struct Trial {
    Shot shot;
    float worth = 0;
};

Swing WatchSwing(ScriptRunner& runner) {
    Swing swing;
    Tap(runner, Gunnery::OpenSky());
    const float start = Clock::Now();
    runner.WaitUntil([&] {
        const float seconds = Clock::Now() - start;
        if (seconds >= EarliestRelease) {
            swing.releases[swing.count++] = {seconds, Clock::TimeScale(), Gunnery::CurrentThrow()};
        }
        // The frame was recorded before this test, so the last release may lie just past
        // `LatestRelease`. The count ends the watch before the array can overflow.
        return seconds > LatestRelease || swing.count == std::ssize(swing.releases);
    });
    return swing;
}

float HighestBlock() {
    // With no blocks, or only blocks below the ground line, the height stays 0.
    float highest = 0;
    for (const CastleBlock* block : CurrentSublevel()->Object().FindAll<CastleBlock>()) {
        highest = std::max(highest, block->Position().y);
    }
    return highest;
}

/// Releases spread evenly from just over the castle's top to just before its foot, and one lob onto the target.
std::vector<Release> ChooseReleases(const Swing& swing, const std::vector<Vec3>& targets, int count,
                                    RandomStream& dice) {
    const auto all = std::span(swing.releases).first(swing.count);
    const Vec3 lobbed = targets[dice.Range(0, static_cast<int>(targets.size()))];
    // The release that flies highest over the lob's target splits the swing: direct shots are
    // sought from it onwards, the lob before it.
    const auto peak = std::ranges::max_element(all, {}, [&](const Release& r) { return r.flight.HeightAt(lobbed.x); });
    const auto firstBelow = [&](float x, float y) {
        // The search stops one short of the end, so when no flight is low enough it yields the
        // last release, which can still be read.
        return std::find_if(peak, all.end() - 1, [&](const Release& r) { return r.flight.HeightAt(x) < y; });
    };
    const auto top = firstBelow(targets.back().x, HighestBlock());
    // The foot may not precede the top. When both are the same release, every direct shot takes
    // that one.
    const auto foot = std::max(top, firstBelow(targets.front().x - 4, 1));

    std::vector<Release> chosen;
    chosen.reserve(static_cast<std::size_t>(std::max(count, 0)) + 1);
    const float shift = dice.Value();
    for (int i = 0; i < count; ++i) {
        // With the foot 18 releases after the top, a count of 9 and a shift of 0.5, the offsets
        // are 1, 3, 5 and so on up to 17.
        chosen.push_back(top[static_cast<int>((foot - top) * (i + shift) / count)]);
    }
    // When no earlier release clears the target, the search returns `peak` itself, so there is
    // still a lob.
    chosen.push_back(
        *std::find_if(all.begin(), peak, [&](const Release& r) { return r.flight.HeightAt(lobbed.x) > lobbed.y; }));
    return chosen;
}

/// From 0 to 1.
float ProgressOf(const LevelGoals::LevelGoal& goal, const Outcome& outcome) {
    // The floor keeps a goal with a target of 0 from dividing by zero.
    const float target = std::max(goal.goal.targetValue, 0.01f);
    switch (goal.goal.type) {
        case DataLevelGoal::Type::AchieveScore:
            return std::min(outcome.score / target, 1.0f);
        case DataLevelGoal::Type::AchieveDestroyRate:
            return std::min(outcome.destruction / target, 1.0f);
        case DataLevelGoal::Type::CrushById:
            return std::min(goal.count / target, 1.0f);
        // Other goals show no partial progress; they add nothing until their medal is earned.
        default:
            return 0;
    }
}

float WorthOf(const Outcome& outcome, unsigned wanted) {
    // Reaching a further castle adds 100, which makes up for ten living defenders there, so moving
    // on need not look like a setback.
    float worth = outcome.destruction * WreckageWorth + Engine::sublevelManager->CurrentSublevelIndex() * CastleWorth -
                  CurrentSublevel()->LivingUnitCount() * DefenderWorth;
    for (unsigned bit = 1; const LevelGoals::LevelGoal& goal : Engine::levelGoals->Goals()) {
        // Progress without the medal stops at 0.8, so earning it still pays. Halfway to a wanted
        // goal is worth 0.5 * 0.8 * 150 = 60, halfway to another one 6. Bits follow the order of
        // the goals.
        const float progress = outcome.medals & bit ? 1 : ProgressOf(goal, outcome) * 0.8f;
        worth += progress * (wanted & bit || goal.goal.required ? WantedMedalWorth : MedalWorth);
        bit <<= 1;
    }
    if (!outcome.decided) {
        return worth;
    }
    // A win without the wanted medal is worth less than a battle in which it is still to be had.
    const bool early = (outcome.medals & wanted) != wanted;
    // A loss costs 1000, a win that lacks a wanted medal 300, and a win with all of them gains
    // 1000. With `wanted` at 0 no win is early.
    return worth + (!outcome.won ? -VictoryWorth : early ? -2 * WantedMedalWorth : VictoryWorth);
}

Trial Try(ScriptRunner& runner, const Shot& shot, unsigned wanted) {
    const Shot played = shot.Try(runner);
    return {played, WorthOf(Outcome::Of(runner), wanted)};
}

Shot BestShot(ScriptRunner& runner, unsigned wanted, RandomStream& dice) {
    std::vector<Vec3> targets = Gunnery::Targets();
    if (targets.empty()) {
        // Gives `front()` and `back()` something to aim at when no target is reported.
        targets.push_back(CurrentSublevel()->Position());
    }
    const std::vector<CardType> kinds = Gunnery::PlainAmmunition();
    const int kindCount = static_cast<int>(kinds.size());
    const Swing swing = WhatIf([&] { return WatchSwing(runner); });

    std::vector<Trial> trials;
    // The kinds take turns from a random start. Two kinds mean 9 + 3 direct shots and a lob: 13
    // trials, seven with one kind and six with the other.
    int turn = dice.Range(0, kindCount);
    for (const Release& release :
         ChooseReleases(swing, targets, DirectShots + ShotsPerExtraKind * (kindCount - 1), dice)) {
        // The second tap is meant for somewhere between 4 units past the first target and 16 units
        // short of it.
        const float tapX = targets.front().x + 4 - dice.Range(0.0f, LongestSecondTapLead);
        const Shot shot{kinds[turn++ % kindCount], release.swing, release.timeScale, release.flight.SecondsTo(tapX)};
        trials.push_back(WhatIf([&] { return Try(runner, shot, wanted); }));
    }
    // Among equal worths the first one tried is taken.
    return std::ranges::max(trials, {}, &Trial::worth).shot;
}

}  // namespace

Plan Search(ScriptRunner& runner, unsigned wanted, RandomStream dice) {
    Plan plan;
    // Reaching the launcher is part of the condition because each shot starts from there. The
    // ammunition test also keeps `BestShot` from taking a turn modulo zero.
    while (plan.count < std::ssize(plan.shots) && Gunnery::ReachLauncher(runner) &&
           !Gunnery::PlainAmmunition().empty()) {
        const Shot shot = BestShot(runner, wanted, dice);
        shot.Play(runner);
        plan.shots[plan.count++] = shot;
    }
    plan.outcome = Outcome::Of(runner);
    return plan;
}

}  // namespace pelto::prover
