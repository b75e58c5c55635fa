#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

class Projectile;

/// Leaves a trail of dots behind the followed projectile, smaller as it nears the castle, and a splash where the flight
/// ends. They stay until the next shot, for the player to aim by.
class ProjectilePathDrawer final : public Component {
public:
    Template pathDotPrefab;
    Template tapSplashPrefab;
    float minPointDistance = 5;  ///< Units between two dots.
    Ref<SceneObject> dotsParent;
    float minScale = 0.2f;                ///< A dot this small is the last of its flight.
    float dot_destroy_delay_step = 0.2f;  ///< Seconds between the fading of one dot and of the next.
    float dot_destroy_tween_time = 0.5f;  ///< Seconds that one dot takes to fade.

    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;

    void SetTarget(Projectile* target);
    /// Fades the dots out, first to last.
    void Clear();
    void PlaceDot();
    void MakeSplash();

private:
    bool IsTargetFlying() const;
    bool IsNearLastPoint() const;
    SceneObject* Place(const Template& prefab);

    Ref<Projectile> _target;
    int _target_id = 0;
    std::vector<Ref<SceneObject>> _points;
    bool _min_scale_reached = false;
};

}  // namespace pelto
