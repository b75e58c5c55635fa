/*
 * Breaks a block into pieces when it is crushed, by one of two routes. A composite releases its
 * tiles, which must have been initialised by then; another block is swapped for a chunk set,
 * prepared inactive by Init or else created at the crush. On both routes the pieces move to the
 * block's own parent, and only those that pass PurifyChunkCount are handed to InitChunk. The base
 * class completes the crush afterwards.
 */
#include "castle/blocks/FragileBlockCombined.h"

#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/CompositeBlock.h"
#include "castle/chunks/Chunk.h"
#include "castle/chunks/ChunkCutter.h"
#include "core/pool/ObjectPool.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {
namespace {

/// Re-parenting alone would get the size wrong for a tile that lies turned inside an unevenly scaled composite.
void MoveOutKeepingSize(SceneObject& tile, SceneObject* parent) {
    // Must be read before the parent changes. The lengths of the matrix's first three columns are
    // the tile's world size along its own axes, whatever its rotation.
    const Mat4 world = tile.WorldMatrix();
    const Vec3 size{Length(Vec3(world[0])), Length(Vec3(world[1])), Length(Vec3(world[2]))};
    tile.SetParent(parent);
    tile.SetLocalScale(parent ? size / parent->WorldScale() : size);
}

}  // namespace

void FragileBlockCombined::Describe(Fields& fields) {
    CastleBlock::Describe(fields);
    fields("chunksPrefab", chunksPrefab);
    fields("denySwapMaterials", denySwapMaterials);
    fields("use_dark_interior", use_dark_interior);
}

void FragileBlockCombined::Init(bool skipSettleStep) {
    CastleBlock::Init(skipSettleStep);
    InitCompositeBlock();
    SetVolumeAndMass();
    const auto* prototype = Get<BlockPrototype>();
    // Composites break into their tiles and need no set, and a set that already exists is kept.
    if (!prototype || _composite_block || _chunk_parent) {
        return;
    }
    chunksPrefab = prototype->chunks;
    _chunk_parent = CreateChunkParent();
    if (_chunk_parent) {
        _chunk_parent->SetActive(false);
    }
}

void FragileBlockCombined::InitCompositeBlock() {
    _composite_block = Get<CompositeBlock>();
    if (!_composite_block) {
        return;
    }
    for (CastleBlock* tile : _composite_block->TileBlocks()) {
        if (kinematic) {
            tile->Object().GetOrAdd<RigidBody>();
        }
        tile->Init(true);
    }
}

SceneObject* FragileBlockCombined::CreateChunkParent() {
    // Without `info` there is no set, and so DressChunks can rely on it.
    SceneObject* set = info ? ObjectPool::Create(chunksPrefab, Object().Parent(), Position(), Rotation()) : nullptr;
    if (!set) {
        return nullptr;
    }
    ChunkCutter::FitSetTo(*set, *this);
    set->SetLocalScale(Object().LocalScale());
    DressChunks(*set);
    _spawnedChunks.clear();
    return set;
}

// Gives the pieces the block's present material outside and an interior one on the faces a break
// reveals, told apart by "Interior" in the material's name. Without a renderer of its own, the
// block lends its tone 1 material.
void FragileBlockCombined::DressChunks(SceneObject& set) const {
    if (denySwapMaterials || !info->renderInteriorMaterial || !info->tone1Material) {
        return;
    }
    const auto* own = Get<MeshRenderer>();
    const auto& outer = own ? own->SharedMaterial() : info->tone1Material;
    const bool dark = use_dark_interior && info->renderDarkInteriorMaterial;
    const auto& interior = dark ? info->renderDarkInteriorMaterial : info->renderInteriorMaterial;
    for (MeshRenderer* renderer : set.FindAll<MeshRenderer>()) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            // A slot without a material is trim in the mesh's own colours, such as a gate's door.
            if (const Material* material = renderer->SharedMaterial(slot).get()) {
                const bool inside = material->Name().find("Interior") != std::string::npos;
                renderer->SetSharedMaterial(inside ? interior : outer, slot);
            }
        }
    }
}

void FragileBlockCombined::ClearCachedChunks() {
    if (_chunk_parent) {
        _chunk_parent->Destroy();
    }
    _chunk_parent = nullptr;
}

void FragileBlockCombined::Crush() {
    // A kinematic block skips the CanBeCrushed test.
    if (HasBeenDestroyed() || (!kinematic && !CanBeCrushed())) {
        return;
    }
    if (kinematic) {
        // The tiles are initialised again here, now that the block is known to be kinematic, so
        // that each gets a body.
        InitCompositeBlock();
    }
    if (_composite_block) {
        SpawnCompositeChunks();
    } else {
        SpawnChunkSet();
    }
    // Comes last, since spawning still reads this block's pose, scale and parent.
    CastleBlock::Crush();
}

void FragileBlockCombined::SpawnChunkSet() {
    if (auto* renderer = Get<MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
    SceneObject* set = _chunk_parent ? _chunk_parent.Get() : CreateChunkParent();
    if (!set) {
        return;
    }
    // The set is in use from here on, so ClearCachedChunks must no longer find it and destroy it.
    _chunk_parent = nullptr;
    // A set prepared by Init still has the pose and scale of that moment; the block may have moved
    // since.
    set->SetLocalScale(Object().LocalScale());
    set->SetPose(Position(), Rotation());
    set->SetActive(true);
    for (SceneObject* piece : set->Children()) {
        piece->SetParent(Object().Parent());
        CastleBlock& block = *piece->Get<CastleBlock>();
        block.initialBrick = false;
        if (!kinematic) {
            block.CountAsChunk();
        }
        // A piece refused here gets no further set-up.
        if (PurifyChunkCount(block)) {
            block.SetWaitingToStop();
            InitChunk(block);
            _spawnedChunks.emplace_back(piece->Get<Chunk>());
        }
    }
    // The pieces have moved out by now, so this switches off only their empty holder.
    set->SetActive(false);
}

void FragileBlockCombined::SpawnCompositeChunks() {
    for (CastleBlock* tile : _composite_block->TileBlocks()) {
        MoveOutKeepingSize(tile->Object(), Object().Parent());
        // A tile stays an initial brick only if it was marked as one and the composite allows it.
        // Such a plank is not counted as a chunk and does not start waiting to be cleared.
        tile->initialBrick &= _composite_block->overrideInitialBrickSetting;
        if (!kinematic && !tile->initialBrick) {
            tile->CountAsChunk();
        }
        if (!PurifyChunkCount(*tile)) {
            continue;
        }
        tile->Object().SetActive(true);
        if (!kinematic) {
            if (!tile->initialBrick) {
                tile->SetWaitingToStop();
            }
            // Tiles were initialised with the settle step skipped, so it is started here, once
            // they are active.
            tile->EnableSettleStep();
        }
        InitChunk(*tile);
    }
}

}  // namespace pelto
