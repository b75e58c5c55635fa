#pragma once

#include "platform/scene/SceneObject.h"

namespace pelto {

namespace TransformExtensions {

/// The world position and rotation, and the local scale.
void CopyWorld(SceneObject& object, const SceneObject& from);
void SetY(SceneObject& object, float y);

}  // namespace TransformExtensions

namespace GameObjectExtensions {

void SetLayer(SceneObject& parent, int layer, bool includeChildren = true);
/// Both include `parent` itself, and go depth first.
SceneObject* FindObject(SceneObject& parent, std::string_view name, bool includeInactive = false);
std::vector<SceneObject*> FindObjects(SceneObject& parent, std::string_view name, bool includeInactive = false);

}  // namespace GameObjectExtensions
}  // namespace pelto
