#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class ReusableCombinedBlock;

/// Marks a block as a piece of a chunk set, to which it returns when it is destroyed.
class Chunk final : public Component {
public:
    Vec3 defaultLocalPosition;
    Quat defaultLocalRotation;
    Ref<ReusableCombinedBlock> parent;  ///< Null for a loose piece.

    void Describe(Fields& fields) override;

    void DestroyChunk();
};

}  // namespace pelto
