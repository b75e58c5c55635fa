#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// The rail of the map's camera, which only slides along x. Beyond its soft limits it moves as against a rubber band.
class LSCamera final : public Component {
public:
    static constexpr float RubberDamp = 0.2f;

    Vec2 ViewSize;  ///< At the plane z = 0.
    float MinX = 0;
    float MaxX = 0;

    void Init(const Vec3& default_pos, float minx, float maxx, float absolute_minx, float absolute_maxx);
    void MoveToX(float x);
    float ClampX(float x) const;
    float GetViewHeightAtDistance(float distance) const;
    Vec2 GetViewSizeAtDistance(float distance) const;
    void SetAbsoluteMaxX(float x) { _absolute_max_x = x; }

private:
    float _absolute_min_x = 0;
    float _absolute_max_x = 0;
};

}  // namespace pelto
