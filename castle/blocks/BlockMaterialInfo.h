#pragma once

#include <memory>

#include "castle/chunks/FracturePattern.h"
#include "level/blocks/BlockMaterial.h"
#include "platform/data/Resource.h"
#include "platform/physics/PhysicsSurface.h"
#include "platform/scene/Template.h"

namespace pelto {

class Material;

/// The physics, toughness and look of one material, shared by every block that is made of it. Its file may begin as a
/// copy of another, which it names under "extends".
class BlockMaterialInfo final : public Resource {
public:
    static constexpr std::string_view Folder = "Data/BlockMaterials";
    static std::shared_ptr<BlockMaterialInfo> FromFile(const std::filesystem::path& file);

    BlockMaterial material = BlockMaterial::Wood;
    PhysicsSurface physicsMaterial;
    float density = 0;  ///< Mass of a cubic unit. Keep the materials within a small ratio, or castles will not stand.
    float durability = 1;  ///< A loose block breaks when its speed changes by 15 times the square of this.
    float throwChunkAtCameraChance = 0.3f;
    float cameraShakeStrength = 0.5f;  ///< When such a chunk arrives.
    bool unbreakable = false;
    FracturePattern fracture;
    Template crushParticleSystem;
    Template nightCrushParticleSystem;
    Template scorePrefab;
    std::shared_ptr<Material> renderInteriorMaterial;
    std::shared_ptr<Material> renderDarkInteriorMaterial;
    std::shared_ptr<Material> tone1Material;
    std::shared_ptr<Material> tone2Material;

    void Describe(Fields& fields);
};

}  // namespace pelto
