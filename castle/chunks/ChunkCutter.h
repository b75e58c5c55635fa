#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class BlockMaterialInfo;
class CastleBlock;
class MeshRenderer;

/// Fills a chunk set with pieces cut from the mesh of whatever is about to use it, so that one set suits every shape,
/// size and material.
class ChunkCutter final : public Component {
public:
    Template piece;  ///< A chunk with a mesh renderer and a box collider.

    /// Leaves a set without a cutter as its template made it.
    static void FitSetTo(SceneObject& set, const CastleBlock& block);

    void Describe(Fields& fields) override { fields("piece", piece); }

    /// Call it while all the pieces are in the set, which is then to be given the pose and scale of `whole`.
    void FitTo(const MeshRenderer& whole, const BlockMaterialInfo& info);
};

}  // namespace pelto
