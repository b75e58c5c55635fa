/*
 * Makes a set of chunks ready for its next use and counts the pieces still out. RestorePieces
 * resets the pieces and the count; ChunkDestroyed lowers the count and gives the set back to the
 * pool at zero.
 */
#include "castle/chunks/ReusableCombinedBlock.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/chunks/Chunk.h"
#include "castle/elements/IceDecorator.h"
#include "core/pool/ObjectPool.h"
#include "platform/animation/Tween.h"
#include "platform/physics/RigidBody.h"

namespace pelto {
namespace {

void Restore(Chunk& chunk) {
    SceneObject& piece = chunk.Object();
    // Comes first, or a tween still running could go on changing the piece after its reset.
    Tween::CancelAll(piece);
    piece.SetLocalPosition(chunk.defaultLocalPosition);
    piece.SetLocalRotation(chunk.defaultLocalRotation);
    piece.SetLocalScale(1);
    for (SceneObject* part : piece.Subtree(Search::All)) {
        part->SetLayer(Consts::ChunkLayerId);
    }
    if (auto* block = piece.Get<CastleBlock>()) {
        IceDecorator::Unfreeze(block);
        block->Reset();
    }
    if (auto* body = piece.Get<RigidBody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    piece.SetActive(true);
}

}  // namespace

void ReusableCombinedBlock::Describe(Fields& fields) {
    fields("chunks", chunks);
}

void ReusableCombinedBlock::Restart() {
    Object().SetPose({}, {});
    RestorePieces();
}

void ReusableCombinedBlock::RestorePieces() {
    // Pieces that no longer exist must not be counted, or the count would never reach zero.
    std::erase_if(chunks, [](const Ref<Chunk>& chunk) { return !chunk; });
    for (Chunk* chunk : chunks) {
        Restore(*chunk);
    }
    _activeChunkCount = static_cast<int>(chunks.size());
}

void ReusableCombinedBlock::ChunkDestroyed() {
    // With three pieces the count goes 2, 1, 0, and the third return releases the set.
    if (--_activeChunkCount <= 0) {
        ObjectPool::Destroy(&Object());
    }
}

}  // namespace pelto
