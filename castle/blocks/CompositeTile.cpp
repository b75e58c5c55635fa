/*
 * Applies each change of pose to both halves of a tile, through a list that leaves out the missing
 * ones, so an empty slot needs no checks.
 */
#include "castle/blocks/CompositeTile.h"

#include "castle/blocks/CastleBlock.h"

namespace pelto {

std::vector<SceneObject*> CompositeTile::Objects() const {
    std::vector<SceneObject*> objects{meshObject, castleBlock ? &castleBlock->Object() : nullptr};
    std::erase(objects, nullptr);
    return objects;
}

void CompositeTile::Place(const Vec3& position) const {
    for (SceneObject* object : Objects()) {
        object->SetLocalPosition(position);
    }
}

void CompositeTile::Scale(const Vec3& scale) const {
    for (SceneObject* object : Objects()) {
        object->SetLocalScale(scale);
    }
}

void CompositeTile::Turn(const Vec3& euler) const {
    for (SceneObject* object : Objects()) {
        object->SetLocalRotation(FromEuler(euler));
    }
}

float CompositeTile::Stack(float heightScale, float height, float floor) const {
    for (SceneObject* object : Objects()) {
        object->SetLocalScale({object->LocalScale().x, heightScale, object->LocalScale().z});
    }
    // Positions are centres: a height of 1.5 on floor -2 puts the tile at -1.25 and returns -0.5.
    Place(Axis::Up * (floor + height / 2));
    return floor + height;
}

// The fields are not reset here; ResizeTiles then overwrites or drops the slot.
void CompositeTile::Destroy() {
    for (SceneObject* object : Objects()) {
        object->DestroyImmediate();
    }
}

}  // namespace pelto
