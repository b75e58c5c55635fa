#pragma once

namespace pelto {

/// What `CastleBlock` counts across all blocks. Private to its source files.
struct BlockTally {
    int initialBricks = 0;
    int standingBricks = 0;
    int chunks = 0;
    int chunkRun = 1;  ///< Rises each time the chunks are counted afresh.

    static BlockTally& Shared();
};

}  // namespace pelto
