#pragma once

#include "castle/blocks/CompositeBlock.h"

namespace pelto {

/// A composite of one stretched plank between end pieces.
class CompositeWoodenBlock final : public CompositeBlock {
public:
    void FitToPrototype() override;

private:
    static Vec3 SizeOf(const CompositeTile& tile);
    void PositionToWidth(float width);
    void PositionToHeight(float height);
};

}  // namespace pelto
