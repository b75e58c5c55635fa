#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Tinted.h"

namespace pelto {

/// Draws a mesh with a material for each of its slots. All objects that share a mesh are drawn in one call.
class MeshRenderer final : public Renderer, public ITinted {
public:
    bool castShadows = true;
    bool receiveShadows = true;
    /// Laid edge to edge with copies of itself, as tiles of ground are: each starts its patterns alike, where others
    /// shift them so that twins do not look the same.
    bool seamless = false;

    void Describe(Fields& fields) override;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    /// A mesh that no other object has, and so a draw call of its own.
    Mesh& OwnMesh();

    int MaterialCount() const;
    /// Null where the mesh shows its own colours.
    const std::shared_ptr<Material>& SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);
    /// A material that no other object has, copied from the shared one if need be. It costs nothing to draw.
    Material& OwnMaterial(int slot = 0);

    /// Multiplies all its materials.
    Color Tint() const override { return _color; }
    void SetTint(const Color& color) override { _color = color; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;  ///< For the slots beyond `_materials`.
    std::vector<std::shared_ptr<Material>> _materials;
    Color _color;
};

}  // namespace pelto
