#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace pelto {

enum class CardType;

class ScriptRunner;

/// Works the trebuchet as a player does: by taps, and by watching the sling and the castle.
namespace Gunnery {

enum class Boosts { Keep, Spend };

/// The throw that letting go at one moment of the swing would give.
struct Throw {
    Vec3 position;
    Vec3 velocity;

    /// Far below the ground when it does not fly that way.
    float HeightAt(float x) const;
    float SecondsTo(float x) const;
};

/// A point of the battlefield that the interface leaves free.
Vec2 OpenSky(float across = 0.5f);
bool IsDecided();
Throw CurrentThrow();
/// Where the standing castle's defenders are, and whatever an open goal wants hit. The nearest comes first.
std::vector<Vec3> Targets();

/// Waits for the player's turn and brings the camera to the launcher. False when the level is decided first.
bool ReachLauncher(ScriptRunner& runner);
/// The finger lifts in the first frame that reaches that game time, or as soon as the game stops time to wait for it.
void TapAt(ScriptRunner& runner, float gameTime);
/// Selects that ammunition, if there is any.
void Load(ScriptRunner& runner, CardType kind);
/// Watches the last shot until the dust has settled or the level is decided.
void Settle(ScriptRunner& runner);
/// Throws the level's remaining ammunition at what still stands.
void Finish(ScriptRunner& runner, Boosts boosts = Boosts::Keep);
/// The kinds in the queue that are not boosts.
std::vector<CardType> PlainAmmunition();

}  // namespace Gunnery
}  // namespace pelto
