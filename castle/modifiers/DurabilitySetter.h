#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

class CastleBlock;

/// A brush for laying out castles: it gives a durability multiplier to the blocks inside its sphere. The blocks feel it
/// when they next work out their durability.
class DurabilitySetter final : public Component {
public:
    float durability = 1;

    void Describe(Fields& fields) override { fields("durability", durability); }

    void UpdateDurability() const;
    /// A block is listed once for each of its colliders in the sphere.
    std::vector<CastleBlock*> GetObjectsUnderCollision() const;
};

}  // namespace pelto
