#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "weapons/guides/FirePosition.h"

namespace pelto {

/// Plays a stored flight on a projectile, for a tutorial's scripted shot, and then hands it back to physics.
class ProjectileTimeline final : public Component {
public:
    std::vector<FirePosition> fly_positions;  ///< In time order.
    Ref<SceneObject> projectile;              ///< The one being played.

    void Describe(Fields& fields) override { fields("fly_positions", fly_positions); }
    void OnUpdate() override;

    void StartAnimation(SceneObject* flyer);
    void StopAnimation();
    void SetPosition(const FirePosition& sample);

private:
    bool HasPassed(std::size_t sample) const;
    void SetPhysical(bool physical);

    bool _started = false;
    float _start_time = 0;
    std::size_t _current_index = 0;
    Ref<SceneObject> _rotation_target;
};

}  // namespace pelto
