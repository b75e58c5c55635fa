#pragma once

#include "battle_ui/tutorials/TwoBubbleTutorial.h"

namespace pelto {

class Sublevel;

/// The very first lesson. After the opening story it walks the player through one shot, stopping the game at the
/// moment to release, and at the second castle shows how to zoom out.
class Level1TutorialController final : public TwoBubbleTutorial {
public:
    enum class State {
        Level1_1_WaitingForDialogEnd,
        Level1_1_WaitingForCameraPosition,
        Level1_11_WaitingForTap,
        Level1_2_WaitingForTrebuchetMoment,
        Level1_3_WaitingForTap,
        Level1_4_TweeningToSecondLevel,
        Level1_5_Sublevel2_WaitingForTap,
        Level1_6_WaitingForTrebuchetMoment,     ///< Never entered: there is one scripted shot.
        Level1_7_Sublevel2_WaitingForTapAgain,  ///< Never entered.
        Level1_8_Sublevel3_Final,
    };

    static constexpr const char* TemplateName = "Level1Tutorial";
    static inline bool Active = false;

    float touchBlockDelay = 1;  ///< Real seconds for which a new prompt ignores taps, so that it gets read.
    Ref<SceneObject> speed_up_button;
    Ref<SceneObject> left_finger;
    Ref<SceneObject> right_finger;
    Ref<SceneObject> left_finger_pos;
    Ref<SceneObject> right_finger_pos;
    float finger_tween_time = 1;  ///< Seconds of one pinch.
    Vec3 trebuchet_first_fire_position{-61.6f, 23.4f, 0};
    Vec3 trebuchet_second_fire_position{81.1f, 23.5f, 0};  ///< Unused: the lesson fires once.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetState(State s);
    bool WaitsForTap() const override;
    void OnSpeedUpButtonTapped();
    void ShowFingerAnimation();

private:
    void OnTap() override;
    void Ask(const std::string& text, State waiting);
    void AwaitStory();
    void AwaitCamera();
    void AwaitSwing();
    void Release();
    void AwaitSecondCastle();
    /// Shows the play window and gives the touch back.
    void HandOver();
    /// Hands over for good, coins and all, when the lesson cannot go on.
    void GiveUp();
    void SpawnCoins();
    void Level1_5_Sublevel2_WaitingForTap_TAP();

    State _state = State::Level1_1_WaitingForDialogEnd;
    float _init_time = 0;
    float _touch_block_time = 0;
    Ref<Sublevel> _sublevel;
    Ref<SceneObject> _sublevel1_story_controller;
    bool _ui_hidden = true;
};

}  // namespace pelto
