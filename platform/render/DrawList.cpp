/*
 * Gathers what one camera draws and sorts it into groups that are drawn in different ways.
 * `AddMesh` sends each instance to the blended, outlined or solid group, and an outlined one also
 * leaves a rim. Instances of the same mesh part share a batch. `Sort` has to come after all
 * additions, because it reorders the solid batches that the index points into.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Outline.h"

namespace pelto {
namespace {

constexpr int RimCopies = 12;
// Outline widths are in 768ths of the view's height, so a rim looks equally thick at any distance:
// a width of 6 where the view is 10 units high is about 0.08 units.
constexpr float RimUnitsPerScreen = 768;

}  // namespace

MeshInstance::MeshInstance(const Mat4& matrix, const Material& material, const Color& tint)
    : toWorld(glm::transpose(matrix)),
      color(material.color * tint),
      emission(material.emission.r, material.emission.g, material.emission.b),
      gloss(material.gloss),
      pattern(static_cast<float>(material.pattern)),
      patternScale(std::max(material.patternScale, 0.01f)),
      coverage(!material.additive),
      unlit(material.unlit),
      fog(material.fog && !material.additive),
      doubleSided(material.doubleSided) {}

void MeshBatches::Add(const Mesh& mesh, int slot, const MeshInstance& instance, const Bounds& bounds,
                      SectionRange sections) {
    const bool bothSides = instance.NeedsBothSides();
    // The index holds places in the list rather than pointers, which would dangle when the list
    // grows.
    const auto [entry, isNew] = _index.try_emplace({&mesh, slot, bothSides, sections}, list.size());
    if (isNew) {
        list.push_back({&mesh, slot, bothSides, bounds, {}, sections});
    }
    list[entry->second].bounds.Include(bounds);
    list[entry->second].instances.push_back(instance);
}

std::vector<MeshBatch> MeshBatches::TakeSmall() {
    constexpr size_t MostVertices = 300;
    const auto small = std::ranges::stable_partition(list, [](const MeshBatch& batch) {
        // Batches that stay come first. Twelve instances of a mesh with 24 vertices make 288 and
        // are taken out, while thirteen make 312 and stay. Those that need both sides stay at any
        // size.
        return batch.bothSides || batch.mesh->Vertices().size() * batch.instances.size() > MostVertices;
    });
    std::vector<MeshBatch> taken(std::make_move_iterator(small.begin()), std::make_move_iterator(small.end()));
    list.erase(small.begin(), small.end());
    return taken;
}

void DrawList::AddPainted(const Renderer& renderer, const Vec3& centre) {
    blended.push_back({&renderer, view.DepthOf(centre)});
}

void DrawList::AddMesh(const Renderer& renderer, const Mesh& mesh, int slot, const MeshInstance& instance,
                       const Bounds& bounds, const Outline* outline, SectionRange sections) {
    if (instance.color.a <= 0 || mesh.Triangles(slot).empty()) {
        return;
    }
    if (instance.IsSeeThrough()) {
        // Each see-through instance gets a batch to itself, so that it can be sorted by its own
        // depth. This case comes before the outline's, so a see-through mesh has no rim.
        blended.push_back({&renderer, view.DepthOf(bounds.Center()),
                           MeshBatch{&mesh, slot, instance.NeedsBothSides(), bounds, {instance}, sections}});
    } else if (outline) {
        outlined.Add(mesh, slot, instance, bounds, sections);
        AddRim(mesh, slot, instance, bounds, *outline, sections);
    } else {
        solid.Add(mesh, slot, instance, bounds, sections);
    }
}

// Flat copies shifted all round give an even rim, where a swollen hull would crack open at every sharp corner.
void DrawList::AddRim(const Mesh& mesh, int slot, MeshInstance instance, const Bounds& bounds, const Outline& outline,
                      SectionRange sections) {
    // Over black, the outline's colour is given as emission alone, without light or fog.
    instance.color = Color::Black();
    instance.emission = {outline.color.r, outline.color.g, outline.color.b};
    instance.unlit = 1;
    instance.fog = 0;
    const float width = outline.width / RimUnitsPerScreen * view.HeightAt(bounds.Center());
    for (int i = 0; i < RimCopies; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / RimCopies;
        // Shifting along the view's right and up keeps the copies, 30 degrees apart, in the plane
        // of the picture.
        const Vec3 shift = (view.right * std::cos(angle) + view.up * std::sin(angle)) * width;
        MeshInstance copy = instance;
        for (int row = 0; row < 3; ++row) {
            copy.toWorld[row].w += shift[row];
        }
        rims.Add(mesh, slot, copy, bounds, sections);
    }
}

void DrawList::Sort() {
    smallSolids = solid.TakeSmall();
    std::ranges::stable_sort(solid.list, {}, [this](const MeshBatch& batch) {
        // This is the depth of the far side of the bounds. A box at depth 10 that reaches 2
        // further counts as 12, while a ground at 8 that reaches 50 further counts as 58 and is
        // drawn after it.
        return view.DepthOf(batch.bounds.Center()) + glm::dot(batch.bounds.Extents(), glm::abs(view.forward));
    });
    std::ranges::stable_sort(blended, {}, [](const Blended& item) {
        // The layer and order decide first; the negated depth then puts farther things before
        // nearer ones.
        return std::tuple(item.renderer->sortingLayer, item.renderer->sortingOrder, -item.depth);
    });
}

}  // namespace pelto
