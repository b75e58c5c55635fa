#pragma once

#include "castle/blocks/CastleBlock.h"

namespace pelto {

class CompositeBlock;

/// The ordinary castle block. When crushed it puts pieces in its place: its tiles if it is a composite, or else a
/// pooled chunk set that it prepared at `Init`, so that a collapse has nothing left to build.
class FragileBlockCombined : public CastleBlock {
public:
    Template chunksPrefab;           ///< Replaced at `Init` by the prototype's chunk set.
    bool denySwapMaterials = false;  ///< It and its chunks keep the template's materials.
    bool use_dark_interior = false;

    void Describe(Fields& fields) override;
    void Init(bool skipSettleStep = false) override;
    void Crush() override;

    CompositeBlock* Composite() const { return _composite_block; }
    void InitCompositeBlock();
    SceneObject* CreateChunkParent();
    void SpawnCompositeChunks();
    void ClearCachedChunks();

private:
    void DressChunks(SceneObject& set) const;
    void SpawnChunkSet();

    Ref<CompositeBlock> _composite_block;
    Ref<SceneObject> _chunk_parent;
};

}  // namespace pelto
