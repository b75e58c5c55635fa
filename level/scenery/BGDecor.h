#pragma once

#include "level/file/LevelBGType.h"
#include "platform/animation/Tween.h"

namespace pelto {

class MeshRenderer;

/// A plant or the like beside a castle. It takes the colours of the landscape, and its top sways in the wind.
/// It leans about its foot instead of bending its mesh, so that all decorations of a kind stay one draw call.
class BGDecor final : public Component {
public:
    Template sprites;  ///< Carries the `BGStyles`.
    bool special_material = false;
    bool animate_skew = false;
    float skew_time = 1;      ///< Seconds, on average, from one side to the other.
    float skew_x_offset = 1;  ///< World units that the top moves to either side.
    Ease skew_ease_type = Ease::Linear;

    void Describe(Fields& fields) override;
    void OnEnable() override { EnableAnimation(); }
    void OnDisable() override { StopAnimation(); }

    void InitDecor(LevelBGType bg);
    void EnableAnimation();
    /// From -1, leaning left, to 1.
    void Skew(float v);
    void StartAnimation();
    void StopAnimation();

private:
    void ApplyStyle(LevelBGType bg);

    Ref<MeshRenderer> _mesh_filter;
    std::optional<Quat> _upright;
    bool _animation_enabled = false;
};

}  // namespace pelto
