#pragma once

#include "battle_ui/tutorials/TutorialOverlay.h"

namespace pelto {

class ImageHighlighter;
class Sublevel;

/// Explains boosts and fires the first with the player. At the second castle, which stands in the dark, it points out
/// the lights, and then unlocks the start with a boost for good.
class LevelBoostTutorialController final : public TutorialOverlay {
public:
    enum class State {
        LevelStartTap,
        WaitingForCameraPosition,
        WaitingForTrebuchetMoment,
        WaitingForTap,
        WaitingForSecondTap,
        WaitingForTap_SecondSublevel,
        WaitingForSublevelChange,
        Final,
    };

    struct TutorialMessages {
        static constexpr const char* BoostsArePowerful =
            "Boosts are powerful projectiles.\nUse them when you're stuck on a level.";
    };

    static constexpr const char* TemplateName = "LevelBoostTutorial";
    static inline bool Active = false;

    Ref<SceneObject> text_bubble_bottom;
    Ref<Label> tut_text_bottom;
    Ref<SceneObject> pointing_finger;
    Ref<ImageHighlighter> finger_highlighter;
    Vec3 trebuchet_first_fire_position{-58, 24, 0};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetState(State s);
    bool WaitsForTap() const override;

private:
    void OnTap() override;
    void PointAtBoostButton();
    void AwaitBoost();
    void AwaitSwing();
    void Release();
    void AwaitSecondCastle();
    void PointAtLights();
    void Conclude();
    void HandOver();

    State _state = State::LevelStartTap;
    Ref<SceneObject> _tutorial;  ///< The hand on the start panel.
    Ref<Sublevel> _sublevel;
    bool _has_touch = true;
};

}  // namespace pelto
