/*
 * Works out destruction from CastleBlock's static brick counts, not from the struct's own fields:
 * 50 bricks left of 200 give a rate of 0.75 and 150 crushed.
 */
#include "level/LevelStats.h"

#include "castle/blocks/CastleBlock.h"

namespace pelto {

float LevelStats::DestructionRate() const {
    const auto initial = static_cast<float>(CastleBlock::InitialBrickCount());
    return initial > 0 ? std::min(1.0f, 1 - static_cast<float>(CastleBlock::CurrentInitialBrickCount()) / initial) : 0;
}

int LevelStats::BlocksCrushed() const {
    return CastleBlock::InitialBrickCount() - CastleBlock::CurrentInitialBrickCount();
}

}  // namespace pelto
