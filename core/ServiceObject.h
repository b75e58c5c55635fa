#pragma once

#include <string_view>

namespace pelto {

class SceneObject;

/// The active object of that name, or else a new one, made from the template of that name, that outlives scene changes.
/// Null when there is neither.
SceneObject* FindOrMakeServiceObject(std::string_view name);

}  // namespace pelto
