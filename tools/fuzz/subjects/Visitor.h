#pragma once

#include <initializer_list>

#include "tools/script/ScriptRunner.h"

namespace pelto::fuzz {

/// Plays a game in which anything may be missing: he presses what is there, and passes over what is not.
class Visitor {
public:
    /// Quick to draw in software.
    static ScriptRunner::Options SmallScreen() { return {.width = 480, .height = 270}; }

    explicit Visitor(ScriptRunner& runner) : _runner(runner) {}

    /// Presses the first of these controls that is showing, and waits a moment. False when none is.
    bool PressAny(std::initializer_list<std::string_view> names);
    /// Presses each that is showing when its turn comes.
    void PressEach(std::initializer_list<std::string_view> names);
    /// Throws once at each castle and then fells its defenders, so as to see the whole level in a short time.
    void Storm();
    /// Whatever was read, the player must be able to get back to the map and its buttons. Throws if he cannot.
    void ReturnToMap();
    /// Opens every window of the map that shows what is saved, and takes what it offers.
    void TourMap();

private:
    void Shoot();

    ScriptRunner& _runner;
};

}  // namespace pelto::fuzz
