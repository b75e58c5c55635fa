#pragma once

#include <memory>

#include "level/blocks/BlockMaterial.h"
#include "platform/scene/Component.h"

namespace pelto {

class Material;

/// A piece of debris that takes on the look of the block it came from.
class Particle3D final : public Component {
public:
    struct MaterialPair {
        std::shared_ptr<Material> exterior;
        std::shared_ptr<Material> interior;

        void Describe(Fields& fields);
    };

    MaterialPair woodMaterial;
    MaterialPair stoneMaterial;
    MaterialPair metalMaterial;
    MaterialPair glassMaterial;

    void Describe(Fields& fields) override;

    /// Bomb and flesh change nothing.
    void SetMaterial(BlockMaterial material);
    void SetMaterialPair(std::shared_ptr<Material> exterior, std::shared_ptr<Material> interior);
};

}  // namespace pelto
