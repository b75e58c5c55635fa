#pragma once

#include "battle_ui/tutorials/TutorialOverlay.h"

namespace pelto {

class ProjectileTimeline;

/// Teaches one kind of special ammunition with a scripted shot. The game stops for the release and, if the ammunition
/// acts on a tap, again for that. Each lesson is a template named after its level.
class LevelTutorialController final : public TutorialOverlay {
public:
    enum class State {
        LevelStartTap,
        WaitingForCameraPosition,
        WaitingForTrebuchetMoment,
        WaitingForTap,
        WaitingForSecondTap,
        WaitingForActivationMoment,
        WaitingForActivationTap,
        Final,
    };

    static inline bool Active = false;

    std::string initial_message = "Let's learn how to use the Parachute Bomb";
    std::string tap_to_activate_message = "Tap again to activate it!";
    std::string great_job_message = "Great Job!";
    Vec3 trebuchet_first_fire_position{-73.5f, 23, 0};
    bool recording_enabled = false;    ///< The shot flies freely, although there is a stored flight.
    Ref<ProjectileTimeline> timeline;  ///< Optional.
    float activation_x = -2;           ///< Where in the world the shot waits for its tap.
    float tween_to_weapon_delay = 2;   ///< Seconds for which the castle is shown first.
    bool requires_second_tap = false;
    float projectile_hp = 0;  ///< With 0 the shot keeps its own.

    /// The level opens with a scripted shot that the player has yet to see through.
    static bool HasUncompletedTutorial(const std::string& level_name);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Show();
    void SetState(State s);
    bool WaitsForTap() const override;
    void Finish() override;

private:
    void OnTap() override;
    void AwaitCamera();
    void AwaitSwing();
    void Release();
    void AwaitActivation();
    void Activate();
    void HandOver();

    State _state = State::LevelStartTap;
    Ref<SceneObject> _projectile;
};

}  // namespace pelto
