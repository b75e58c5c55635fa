#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/data/CardType.h"

namespace pelto {
class ScriptRunner;
}

namespace pelto::prover {

struct Shot {
    CardType kind = CardType::Stone;
    float swing = 0;      ///< Game seconds from the first tap to the release.
    float timeScale = 1;  ///< At the release.
    float secondTap = 0;  ///< Game seconds after the release; 0 for none.

    std::vector<std::string> Lines() const;
    /// Runs `Lines`, so that what is tried is exactly what a script will do.
    void Play(ScriptRunner& runner) const;
    /// Plays it without the second tap when the shot in flight does not wait for one, and returns what was played.
    Shot Try(ScriptRunner& runner) const;
};

/// How a battle stands.
struct Outcome {
    bool decided = false;
    bool won = false;
    /// Lost with shots in hand, every defender down and a required goal still open.
    bool lostOverRuin = false;
    unsigned medals = 0;  ///< A bit for each goal that is met, or still can be if it is one of restraint.
    int score = 0;
    float destruction = 0;

    /// Waits for the result first, if the battle is decided.
    static Outcome Of(ScriptRunner& runner);
};

/// The shots of one battle, and what came of them.
struct Plan {
    std::array<Shot, 20> shots;
    int count = 0;
    Outcome outcome;

    std::span<const Shot> Shots() const { return std::span(shots).first(count); }
};

}  // namespace pelto::prover
