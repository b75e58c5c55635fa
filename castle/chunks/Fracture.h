#pragma once

#include <memory>
#include <vector>

#include "castle/chunks/FracturePattern.h"

namespace pelto {

class Mesh;

/// One piece of a broken mesh, in the mesh's own units.
struct Fragment {
    std::shared_ptr<Mesh> mesh;  ///< Around `position`. Its cut faces are in the slot after the whole mesh's last.
    Vec3 position;
    Vec3 boxSize;  ///< A box of the piece's proportions and volume, so that neighbours hardly overlap.
};

/// The pieces into which a mesh breaks when it is shown at `scale`. Blocks of about the same size get the very same
/// pieces, which are cut once and drawn together.
const std::vector<Fragment>& Fracture(const std::shared_ptr<Mesh>& mesh, const Vec3& scale,
                                      const FracturePattern& pattern);

}  // namespace pelto
