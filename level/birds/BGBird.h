#pragma once

#include <optional>

#include "core/pool/IRecyclable.h"
#include "core/utils/MinMax.h"
#include "platform/scene/Component.h"

namespace pelto {

class Animator;
class Collider;
class RigidBody;

/// A bird that crosses the sky with its flock, or sits on a castle until something frightens it off.
/// Its flight, which steers a body with forces, is in BGBirdFlight.cpp.
class BGBird final : public Component, public IRecyclable {
public:
    enum class birdBehaviors { sing, preen, ruffle, peck, hopForward, hopBackward, hopLeft, hopRight };

    struct BirdController {
        float bird_scale = 1;  ///< Scales forces and landing distances.
        bool collideWithObjects = false;
        bool simple_movement = true;  ///< Off, it climbs steeply before turning to a target high above.
        float min_z = -90;
        MinMax x_limits{-140, 400};  ///< It is taken away outside these. Every send sets them anew.

        void Describe(Fields& fields);
    };

    static constexpr float pos_offset = 50;              ///< World units beyond the view's edge where it is taken away.
    static constexpr float update_routine_delay = 0.1f;  ///< Seconds.

    Template death_effect;
    /// It flees when pushed more than `max_offset` from its place, or when what it sits on moves that far.
    bool check_offset = true;
    float max_offset = 1;
    float deadly_projectile_distance = 2;
    BirdController controller;
    float fly_speed = 50;
    float default_fly_speed = 50;
    MinMax y_limits{5, 50};
    MinMax z_limits{10, 100};
    bool paused = false;
    bool flying = false;
    bool landing = false;
    bool on_ground = true;
    bool dead = false;
    float distanceToTarget = 0;
    float behaviour_change_delay = 5;  ///< Seconds between idle behaviours.
    float animation_speed = 1;
    bool init_at_awake = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { CancelCalls(); }
    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void Restart() override;
    void Shutdown() override { CancelCall("UpdateRoutine"); }

    void Init();
    /// Across the view: on from where it is, or else from a side chosen at random.
    void SendBird(bool update_distance);
    void FlyToPosition(const Vec3& target);
    void FlyXDistance(float x) { FlyToPosition({x, 0, 0}); }
    void FlyAway();
    void RandomBehavior();
    void DisplayBehavior(birdBehaviors behavior);
    float CurrentXDistance() const { return _current_x_distance; }

    void ResetHopInt() { Animate("hop", 0); }
    void ResetFlyingLandingVariables() { flying = landing = false; }
    void Test() { DisplayBehavior(birdBehaviors::peck); }
    /// The bird's animations may call these; a bird sings and turns back in its own time.
    void PlaySong() {}
    void AbortFlyToTarget() {}

private:
    void StartChecking();
    /// Whatever solid it sits on when it settles, so that it notices when its perch falls away beneath it.
    void FindPerch();
    bool PerchShifted() const;
    void UpdateRoutine();
    void Die();
    void Animate(const std::string& parameter, float value);

    Routine FlyToTarget(Vec3 target);
    void BeginFlight();
    void Steer(const Quat& rotation, float thrust, bool anyFloor = false);
    /// Stops a climb or a descent at a solid surface; with `anyFloor`, a descent at a trigger too.
    void AvoidFloorAndCeiling(bool anyFloor = false);
    void BeginLanding();
    void FinishLanding(const Vec3& target);
    RigidBody& Body();

    Ref<Animator> anim;
    Ref<RigidBody> _body;
    bool _fly_immediately = false;
    bool _initialized = false;
    bool _flew_away = false;
    float _current_x_distance = 0;
    float _time_passed = 0;
    Vec3 _initial_pos;
    Ref<Collider> _perch;
    std::optional<Vec3> _perch_pos;
};

}  // namespace pelto
