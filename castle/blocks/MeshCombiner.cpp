/*
 * Bakes an object's own mesh and those of its parts into one mesh when the object starts.
 */
#include "castle/blocks/MeshCombiner.h"

#include "platform/render/MeshRenderer.h"

namespace pelto {

void MeshCombiner::OnStart() {
    auto combined = std::make_shared<Mesh>();
    // Going through world matrices keeps the offset, turn and scale of parts nested at any depth.
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    for (const MeshRenderer* part : Object().FindAll<MeshRenderer>()) {
        if (part->SharedMesh()) {
            combined->Append(*part->SharedMesh(), toLocal * part->Object().WorldMatrix());
        }
        if (&part->Object() != &Object()) {
            part->Object().SetActive(false);
        }
    }
    Object().GetOrAdd<MeshRenderer>().SetSharedMesh(std::move(combined));
}

}  // namespace pelto
