/*
 * Stores the box's size beside the fields of its base, and fits centre and size to a mesh's local
 * bounds through setters that react only to a changed value.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/render/MeshRenderer.h"

namespace pelto {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

void BoxCollider::FitToMesh() {
    const MeshRenderer* renderer = Get<MeshRenderer>();
    if (renderer && renderer->SharedMesh()) {
        SetCenter(renderer->SharedMesh()->LocalBounds().Center());
        SetSize(renderer->SharedMesh()->LocalBounds().Size());
    }
}

}  // namespace pelto
