#pragma once

#include "tools/prove/Plan.h"

namespace pelto {
class RandomStream;
}

namespace pelto::prover {

/// Plays the battle to its end. Before each shot it tries a spread of releases, kinds of ammunition and second taps,
/// and takes the one that achieves most. Goals whose bits are in `wanted` count for more than the others; `dice`
/// shift the spread, so that another search finds another way.
Plan Search(ScriptRunner& runner, unsigned wanted, RandomStream dice);

}  // namespace pelto::prover
