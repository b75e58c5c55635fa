/*
 * Sends a destroyed piece back to its set, or destroys it for good when it has none.
 */
#include "castle/chunks/Chunk.h"

#include "castle/chunks/ReusableCombinedBlock.h"

namespace pelto {

void Chunk::Describe(Fields& fields) {
    fields("defaultLocalPosition", defaultLocalPosition);
    fields("defaultLocalRotation", defaultLocalRotation);
    fields("parent", parent);
}

void Chunk::DestroyChunk() {
    if (!parent) {
        Object().Destroy();
        return;
    }
    Object().SetActive(false);
    Object().SetParent(&parent->Object());
    // Comes last, since the set may return to its pool here and needs the piece under it by then.
    parent->ChunkDestroyed();
}

}  // namespace pelto
