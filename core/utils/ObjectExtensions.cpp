/*
 * Small stateless helpers over SceneObject that copy a pose, replace one coordinate, set layers
 * and search a subtree by name.
 */
#include "core/utils/ObjectExtensions.h"

namespace pelto {

void TransformExtensions::CopyWorld(SceneObject& object, const SceneObject& from) {
    // The scale copied is local, so a copy under a parent scaled by 2 comes out twice the size of
    // one under an unscaled parent.
    object.SetPose(from.Position(), from.Rotation());
    object.SetLocalScale(from.LocalScale());
}

void TransformExtensions::SetY(SceneObject& object, float y) {
    object.SetPosition({object.Position().x, y, object.Position().z});
}

void GameObjectExtensions::SetLayer(SceneObject& parent, int layer, bool includeChildren) {
    for (SceneObject* object : includeChildren ? parent.Subtree(Search::All) : std::vector{&parent}) {
        object->SetLayer(layer);
    }
}

SceneObject* GameObjectExtensions::FindObject(SceneObject& parent, std::string_view name, bool includeInactive) {
    return parent.FindObject(name, includeInactive ? Search::All : Search::Active);
}

std::vector<SceneObject*> GameObjectExtensions::FindObjects(SceneObject& parent, std::string_view name,
                                                            bool includeInactive) {
    std::vector<SceneObject*> found = parent.Subtree(includeInactive ? Search::All : Search::Active);
    // Names must match exactly, case included. The survivors keep the subtree's order, and no
    // match gives an empty vector.
    std::erase_if(found, [name](const SceneObject* object) { return object->Name() != name; });
    return found;
}

}  // namespace pelto
