/*
 * Dresses a debris piece in the materials of the block it broke from: `SetMaterial` picks the pair
 * for the block's material and `SetMaterialPair` puts it on the mesh.
 */
#include "weapons/effects/Particle3D.h"

#include "platform/render/MeshRenderer.h"

namespace pelto {

void Particle3D::MaterialPair::Describe(Fields& fields) {
    fields("exterior", exterior);
    fields("interior", interior);
}

void Particle3D::Describe(Fields& fields) {
    fields("woodMaterial", woodMaterial);
    fields("stoneMaterial", stoneMaterial);
    fields("metalMaterial", metalMaterial);
    fields("glassMaterial", glassMaterial);
}

void Particle3D::SetMaterial(BlockMaterial material) {
    const MaterialPair* pair = material == BlockMaterial::Wood    ? &woodMaterial
                               : material == BlockMaterial::Stone ? &stoneMaterial
                               : material == BlockMaterial::Metal ? &metalMaterial
                               : material == BlockMaterial::Glass ? &glassMaterial
                                                                  : nullptr;
    // With no pair for the material, a pooled piece keeps the look of its last use.
    if (pair) {
        SetMaterialPair(pair->exterior, pair->interior);
    }
}

// Slot 0 is the outside and slot 1 the broken inside, so the mesh must order its parts that way.
// Without a renderer nothing happens.
void Particle3D::SetMaterialPair(std::shared_ptr<Material> exterior, std::shared_ptr<Material> interior) {
    if (MeshRenderer* renderer = Get<MeshRenderer>()) {
        renderer->SetSharedMaterial(std::move(exterior), 0);
        renderer->SetSharedMaterial(std::move(interior), 1);
    }
}

}  // namespace pelto
