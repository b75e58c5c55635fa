#pragma once

#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace pelto {

class FragileBoostBox;

/// Brings a boost crate into play: it darkens the screen and flies the crate, growing, to the middle of it.
class BoostSpawner final : public Component {
public:
    Template boostBoxPrefab;
    float moveToPositionTime = 0.5f;  ///< Seconds.
    Vec2 scale_range{0.2f, 2};        ///< The crate's scale at the start and at the end.

    void Describe(Fields& fields) override;

    void Init() {}
    /// Without a `box_template` it makes its own crate. Null when there is nothing to make.
    FragileBoostBox* Spawn(const SceneObject& start_position, Action on_complete = {},
                           const Template& box_template = {});
};

}  // namespace pelto
