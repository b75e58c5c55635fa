#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class AmmoPanel;
class BlackStripesController;
class GiftBoxBar;
class Image;
class Label;
class ScoreBar;
class SlidingPanel;
class SublevelProgress;
class SwitchSpriteButton;

/// The heads-up display of a battle. Ten times a second it decides from the view and the shot in progress which of
/// its panels slide in or out, and it steps aside while a shot flies or the launcher travels to the next castle.
class PlayWindowUI final : public Component {
public:
    enum class State { Initializing, Idle, CinemaView, SublevelChange };

    Ref<AmmoPanel> ammoPanel;
    Ref<ScoreBar> scoreBar;
    Ref<GiftBoxBar> gift_box_bar;
    Ref<BlackStripesController> blackStripes;
    Ref<SceneObject> secondTapMsg;
    Ref<SlidingPanel> hint;
    Ref<SublevelProgress> sublevel_progress;  ///< Made at the first change of castle.
    Ref<SwitchSpriteButton> speedUpButton;
    Ref<SwitchSpriteButton> lightsButton;
    Ref<Image> pauseButton;                  ///< Its alpha tells whether the window is faded out.
    Ref<SceneObject> boostBoxSpawnPosition;  ///< The point of the world to which a boost crate flies.
    Ref<SlidingPanel> shotsPanel;
    Ref<SceneObject> scrollRightButton;
    Ref<SceneObject> scrollLeftButton;
    Ref<SceneObject> taptapMsg;
    Ref<Label> shots_text;
    float goal_banner_show_time = 2;   ///< Seconds for which the goal banner stays.
    float ammoShowDelay = 0.5f;        ///< Seconds from the start until the queue slides up.
    float ammoStayDelay = 0.5f;        ///< Seconds from a full queue until `AmmoShown`.
    float ammoFinalScoreDelay = 0.5f;  ///< Seconds: half the wait for the bonus for shots left.
    bool reloading = false;            ///< This play is a restart.
    bool boost_spawning = false;       ///< This play begins with a boost.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnCreate() override;

    State CurrentState() const { return _state; }
    bool AmmoShown() const { return _ammo_shown; }
    bool HasBeenInitialized() const { return _state != State::Initializing; }
    bool InCinemaView() const { return _state == State::CinemaView; }
    /// The goal banner has come and gone, or has been left out for a story or a boost.
    bool GoalBarShown() const { return _goal_bar_shown; }
    void SetGoalBarShown(bool shown) { _goal_bar_shown = shown; }
    /// Made on first use.
    SceneObject* GoalBanner();

    void Init();
    void GameStarted();
    void UpdateUI();
    void ShowMovingWeapon(float tween_time);
    void HideMovingWeapon();
    /// The window stays active, but lets touches through.
    void TweenHideUI();
    void TweenShowUI();
    void UpdateLightsButton();
    void Enable2ndTapMsg();
    void Disable2ndTapMsg();
    void CinemaView(bool f);
    /// Turns the shots left into score, and returns the seconds for which the results must wait.
    float CalculateAmmoScores();
    void PopScoreOnAmmoButton(SceneObject& button, float delay, int score_multiplier);
    /// The window has no display for a bomb's fuse.
    void StartBombobotTimer(float /*seconds*/) {}
    void StopBombobotTimer() {}

private:
    void ShowAmmo();
    void FadeIn(float seconds);
    void SetTouchable(bool touchable);
    void ShowControl(SceneObject& control, bool shown) const;

    void AnnounceGoal();
    void ShowGoalBanner(const std::string& text);
    void HideGoalBanner(float seconds);

    void UpdateWeaponView();
    void UpdateCastleView(bool wholeFieldInView);
    bool InvitesAiming() const;
    bool QueueCoversHint() const;

    bool _second_tap_msg_enabled = false;
    bool _ammo_shown = false;
    bool _goal_bar_hidden = false;
    bool _goal_bar_shown = false;
    Ref<SceneObject> _goal_banner;
    State _state = State::Initializing;
};

}  // namespace pelto
