#pragma once

#include "platform/math/Math.h"

namespace pelto {

class CastleBlock;

/// What the two kinds of drill do alike to a block.
namespace Boring {

/// Hit points that a drill pays for each of the block's.
float Hardness(const CastleBlock& block);

/// Scores the block's remaining hit points and takes `share` of them. Gives what that costs the drill.
float Bore(CastleBlock& block, const Vec3& drillPosition, const Vec3& drillVelocity, float share);

}  // namespace Boring

}  // namespace pelto
