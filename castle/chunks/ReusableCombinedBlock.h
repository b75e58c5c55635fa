#pragma once

#include <vector>

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

class Chunk;

/// The root of a pooled set of chunks. The pieces leave it when their block breaks and come back one by one; the set
/// returns to its pool with the last.
class ReusableCombinedBlock final : public Component, public IRecyclable {
public:
    std::vector<Ref<Chunk>> chunks;

    void Describe(Fields& fields) override;
    void Restart() override;
    void Shutdown() override {}

    /// Puts every piece back in its place, whole and still.
    void RestorePieces();
    void ChunkDestroyed();

private:
    int _activeChunkCount = 0;
};

}  // namespace pelto
