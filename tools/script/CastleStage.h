#pragma once

#include <string>

namespace pelto {

class CastleBlock;
class Sublevel;

/// Stands one castle of a level up with no battle around it: ground, gravity, a camera on it, and `Engine::Level`,
/// `sublevelManager` and `sceneVelocity` in place. Each of these replaces the scene, and gives null when there is no
/// such castle.
namespace CastleStage {

enum class Rise { Gradually, AtOnce };

/// `castle` counts from 0.
Sublevel* Show(const std::string& levelName, int castle = 0, Rise rise = Rise::Gradually);
Sublevel* ShowText(const std::string& levelJson, int castle = 0, Rise rise = Rise::Gradually);

/// Whether a motor turns the block, or the hub that it is joined to.
bool IsDriven(const CastleBlock& block);

}  // namespace CastleStage

}  // namespace pelto
