#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Camera;

/// The rail of the map's camera, which only slides along x. Beyond its soft limits it moves as against a rubber band.
/// On a screen narrower than 16:9 it widens its cameras' view, so that the map shows as much of its row of levels as on
/// a wide screen.
class LSCamera final : public Component {
public:
    static constexpr float RubberDamp = 0.2f;
    /// The narrowest screen for which the scene's field of view is kept.
    static constexpr float WidestFramedAspect = 16.0f / 9;

    Vec2 ViewSize;  ///< At the plane z = 0.
    float MinX = 0;
    float MaxX = 0;

    void Init(const Vec3& default_pos, float minx, float maxx, float absolute_minx, float absolute_maxx);
    void MoveToX(float x);
    float ClampX(float x) const;
    float GetViewHeightAtDistance(float distance) const;
    Vec2 GetViewSizeAtDistance(float distance) const;
    void SetAbsoluteMaxX(float x) { _absolute_max_x = x; }
    void OnLateUpdate() override { FitWidth(); }

private:
    void FitWidth();

    std::vector<std::pair<Ref<Camera>, float>> _scene_fields_of_view;  ///< As the scene set them, in degrees.
    float _fitted_aspect = 0;
    float _absolute_min_x = 0;
    float _absolute_max_x = 0;
};

}  // namespace pelto
