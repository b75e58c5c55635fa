#pragma once

#include "platform/base/Random.h"
#include "tools/prove/Plan.h"

namespace pelto::prover {

/// A careful player's error in each tap: the standard deviation of a normal distribution, in real seconds.
constexpr float Mistiming = 0.03f;

/// The shot with each of its taps off by such an error.
Shot Mistimed(Shot shot, RandomStream& dice);
/// As a person would repeat the win: each tap a little off, and what is left thrown as the last shot was, since
/// nothing better is known.
Outcome PlayMistimed(ScriptRunner& runner, const Plan& plan, RandomStream dice);
/// Every release anywhere in the forward part of the swing, and any second tap within a while of it.
Outcome PlayAtRandom(ScriptRunner& runner, RandomStream dice);

}  // namespace pelto::prover
