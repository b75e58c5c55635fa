#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Bobs a piece of the interface up and down.
class FloatingHead final : public Component {
public:
    Ref<SceneObject> target;
    float y_offset = 10;    ///< Canvas units above this object's anchored position.
    float up_time = 0.25f;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelto
