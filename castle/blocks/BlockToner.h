#pragma once

#include "level/blocks/BlockTone.h"

namespace pelto {

class CastleBlock;

/// Switches a block between the two colours of its material. A null block is left alone.
namespace BlockToner {

BlockTone GetTone(const CastleBlock* block);
void SetTone(CastleBlock* block, BlockTone tone);
void SetRandomTone(CastleBlock* block);

}  // namespace BlockToner
}  // namespace pelto
