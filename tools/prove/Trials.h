#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Random.h"
#include "tools/prove/Plan.h"

namespace pelto::prover {

/// A careful player's error in each tap: the standard deviation of a normal distribution, in real seconds.
constexpr float Mistiming = 0.03f;

/// Enters the level with the game's dice seeded first: its castle's tiles, turns and sizes, its fractures, wind and
/// birds are then those of a world of its own, as every start of the game meets one.
void EnterWorld(ScriptRunner& runner, const std::string& level, std::uint64_t seed);

/// Enters the level in the world of that seed and plays on there. Whatever was played before, the same seed and taps
/// give the same battle.
template <class Play>
auto InWorld(ScriptRunner& runner, const std::string& level, std::uint64_t seed, const Play& play) {
    EnterWorld(runner, level, seed);
    return play();
}

/// The shot with each of its taps off by such an error.
Shot Mistimed(Shot shot, RandomStream& dice);
/// As a person would repeat the win: each tap a little off, and what is left thrown as the last shot was, since
/// nothing better is known.
Outcome PlayMistimed(ScriptRunner& runner, const Plan& plan, RandomStream dice);
/// Every release anywhere in the forward part of the swing, and any second tap within a while of it.
Outcome PlayAtRandom(ScriptRunner& runner, RandomStream dice);

}  // namespace pelto::prover
