#pragma once

#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace pelto {

/// Copies a tree, remembering which copy stands for which original so that references can be led into the new tree.
/// Components of a kind that is not registered are left behind.
class CopyMap {
public:
    /// The copy is a dormant root.
    static SceneObject& Copy(const SceneObject& original);

    Entity* Find(const Entity& original) const;

private:
    SceneObject& CopyTree(const SceneObject& original);

    std::vector<std::pair<const Entity*, Entity*>> _copies;
};

}  // namespace pelto
