#pragma once

#include "core/tweens/TweenController.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Bursts of experience stars that scatter from a point and then fly into a counter.
class XPStarSpawner final : public Component {
public:
    int starCount = 10;
    Template xpStarPrefab;
    float tweenTime = 0.5f;  ///< Seconds of the scatter at most.
    float scatterDistance = 8;
    float speedToCounterPerMeter = 0.025f;  ///< Seconds of flight for each unit of the way.

    void Describe(Fields& fields) override;

    bool IsTweening() const { return _tc.IsTweening(); }
    void SpawnFromPos(const Vec3& pos, const Vec3& target_pos);
    void SpawnStar(const Vec3& pos);

private:
    void FlyToCounter(SceneObject& star);

    TweenController _tc;
    Vec3 _target_pos;
};

}  // namespace pelto
