#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"

namespace pelto {

/// An arrow that bobs over a defender or a target. Those that are running can be listed, for speech balloons to keep
/// clear of them.
class UnitEmplacementArrow final : public Component {
public:
    Ref<SceneObject> arrow;
    float offset = 5;          ///< Units that it dips.
    float tween_time = 0.25f;  ///< Seconds down, or up.
    Ease tween_type = Ease::InCirc;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartAnimation();
    void StopAnimation();
    /// World bounds of the arrow all the way down its bob.
    Bounds Reach() const;

private:
    Vec3 _default_pos;
};

}  // namespace pelto
