/*
 * Runs the base set-up, then measures the block, as the size test needs its volume.
 */
#include "castle/blocks/FragileBlock.h"

namespace pelto {

void FragileBlock::Init(bool skipSettleStep) {
    CastleBlock::Init(skipSettleStep);
    SetVolumeAndMass();
    if (volume < Consts::MaxChunkVolumeToFall) {
        SetWaitingToStop();
    }
}

}  // namespace pelto
