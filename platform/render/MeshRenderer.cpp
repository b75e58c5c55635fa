/*
 * Turns an object's mesh into draw list entries: one for each slot in sight, and at most one
 * shadow caster for the whole mesh. Mesh and materials may be shared between objects, so the
 * methods that hand them out for changing first swap a shared one for a private copy, going by its
 * use count.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/render/Noise.h"
#include "platform/render/Outline.h"

namespace pelto {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", _mesh);
    fields("material", _material);
    fields("materials", _materials);
    fields("color", _color);
    fields("castShadows", castShadows);
    fields("receiveShadows", receiveShadows);
    fields("seamless", seamless);
}

Mesh& MeshRenderer::OwnMesh() {
    // A null pointer counts 0 users, so it comes in here as well and gets an empty mesh. Any other
    // holder, even a passing one, causes a copy.
    if (_mesh.use_count() != 1) {
        _mesh = _mesh ? std::make_shared<Mesh>(*_mesh) : std::make_shared<Mesh>();
    }
    return *_mesh;
}

int MeshRenderer::MaterialCount() const {
    return std::max({1, static_cast<int>(_materials.size()), _mesh ? _mesh->SlotCount() : 0});
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial(int slot) const {
    // A negative slot turns into a huge number in the cast and so falls back to the common
    // material.
    return static_cast<size_t>(slot) < _materials.size() ? _materials[slot] : _material;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
    // Slots skipped over get the common material and look as before: setting slot 2 of an empty
    // list fills 0 and 1 with it.
    _materials.resize(std::max<size_t>(_materials.size(), slot + 1), _material);
    _materials[slot] = std::move(material);
}

Material& MeshRenderer::OwnMaterial(int slot) {
    const std::shared_ptr<Material>& current = SharedMaterial(slot);
    // The common material serves every slot without an entry, so even with a single user it is
    // copied; changing it in place would change those slots too. Either way the slot has its own
    // entry by the return.
    if (current.use_count() != 1 || &current == &_material) {
        SetSharedMaterial(std::make_shared<Material>(current ? *current : Material::Plain()), slot);
    }
    return *_materials[slot];
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Object().WorldMatrix());
}

namespace {

struct InSight {
    SectionRange sections;
    Bounds bounds;
};

/// The sections of a slot from the first to the last that the view sees, and the box round them.
std::optional<InSight> SectionsInSight(const Mesh& mesh, int slot, const Mat4& matrix, const View& view,
                                       const Bounds& whole) {
    const std::vector<Mesh::Section>& sections = mesh.Sections(slot);
    // With nothing to cut, the box of the whole mesh will do, which the caller has already found
    // in view.
    if (sections.size() < 2) {
        return InSight{{}, whole};
    }
    std::optional<InSight> seen;
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        const Bounds bounds = sections[i].bounds.Transformed(matrix);
        if (!view.Sees(bounds)) {
            continue;
        }
        if (!seen) {
            seen = InSight{{i, 0}, bounds};
        }
        // The run stays unbroken: if sections 1 and 4 are seen, it starts at 1 and counts 4,
        // taking in 2 and 3 though they are hidden. The box grows by the seen ones alone.
        seen->sections.count = i - seen->sections.first + 1;
        seen->bounds.Include(bounds);
    }
    return seen;
}

}  // namespace

void MeshRenderer::Submit(DrawList& list) const {
    if (!_mesh) {
        return;
    }
    const Mat4& matrix = Object().DrawMatrix();
    const Bounds bounds = _mesh->LocalBounds().Transformed(matrix);
    const bool visible = list.view.Sees(bounds);
    // Slot 0 is gone through even out of sight, since the mesh may still throw a shadow into the
    // picture.
    for (int slot = 0; slot < _mesh->SlotCount() && (visible || slot == 0); ++slot) {
        const std::shared_ptr<Material>& material = SharedMaterial(slot);
        MeshInstance instance(matrix, material ? *material : Material::Plain(), _color);
        instance.seed = seamless ? 0 : HashNoise(static_cast<int>(Id().slot), 0, 0);
        instance.shadowed = receiveShadows;
        if (slot == 0 && castShadows && !instance.IsSeeThrough()) {
            // Entered once with the bounds of the whole mesh, so the material of slot 0 decides
            // whether it casts at all.
            list.casters.push_back({_mesh.get(), instance, bounds});
        }
        if (!visible) {
            continue;
        }
        if (const std::optional<InSight> seen = SectionsInSight(*_mesh, slot, matrix, list.view, bounds)) {
            list.AddMesh(*this, *_mesh, slot, instance, seen->bounds, Outline::Around(Object()), seen->sections);
        }
    }
}

}  // namespace pelto
