/*
 * Refits a chunk set to the block about to use it. FitSetTo checks that there is a cutter, a
 * renderer and material info; FitTo gets the fragments from Fracture, evens out the number of
 * pieces and lets Shape dress each with one fragment.
 */
#include "castle/chunks/ChunkCutter.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/chunks/Chunk.h"
#include "castle/chunks/Fracture.h"
#include "castle/chunks/ReusableCombinedBlock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {
namespace {

void Shape(Chunk& chunk, const Fragment& fragment, const MeshRenderer& whole, const BlockMaterialInfo& info) {
    chunk.defaultLocalPosition = fragment.position;
    chunk.Get<BoxCollider>()->SetSize(fragment.boxSize);

    MeshRenderer& renderer = *chunk.Get<MeshRenderer>();
    renderer.SetSharedMesh(fragment.mesh);
    renderer.castShadows = whole.castShadows;
    renderer.receiveShadows = whole.receiveShadows;
    // The cut faces lie in the slot after the block's own: with 2 slots, 0 and 1 keep the block's
    // materials and 2 gets the interior.
    const int cutSlot = whole.SharedMesh()->SlotCount();
    for (int slot = 0; slot < cutSlot; ++slot) {
        renderer.SetSharedMaterial(whole.SharedMaterial(slot), slot);
    }
    renderer.SetSharedMaterial(info.renderInteriorMaterial, cutSlot);
}

}  // namespace

void ChunkCutter::FitSetTo(SceneObject& set, const CastleBlock& block) {
    auto* cutter = set.Get<ChunkCutter>();
    const auto* renderer = block.Get<MeshRenderer>();
    if (cutter && renderer && block.info) {
        cutter->FitTo(*renderer, *block.info);
    }
}

void ChunkCutter::FitTo(const MeshRenderer& whole, const BlockMaterialInfo& info) {
    auto* set = Get<ReusableCombinedBlock>();
    if (!set || !piece || !whole.SharedMesh()) {
        return;
    }
    // Fracture hands the same fragments to similar blocks, so they are only read here.
    const std::vector<Fragment>& fragments = Fracture(whole.SharedMesh(), whole.Object().WorldScale(), info.fracture);
    // Going from 8 pieces to 5 drops the last three; from 5 to 8 adds three, each told its set so
    // that it can return.
    while (set->chunks.size() > fragments.size()) {
        set->chunks.back()->Object().DestroyImmediate();
        set->chunks.pop_back();
    }
    while (set->chunks.size() < fragments.size()) {
        set->chunks.emplace_back(Scene::Instantiate<Chunk>(piece, &Object()))->parent = set;
    }
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        Shape(*set->chunks[i], fragments[i], whole, info);
    }
    // Shape only notes each place; this moves the pieces there and counts them anew.
    set->RestorePieces();
}

}  // namespace pelto
