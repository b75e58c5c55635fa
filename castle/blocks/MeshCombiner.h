#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Merges the meshes of a decoration's parts into one on its own renderer, and switches the parts off.
class MeshCombiner final : public Component {
public:
    void OnStart() override;
};

}  // namespace pelto
