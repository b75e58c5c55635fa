/*
 * Runs the battle window through its states: Init hides it, GameStarted schedules the ammo queue,
 * the refresh and the entrance, and later calls switch between idle, cinema view and change of
 * castle. The state is shared with the periodic refresh, which acts only in Idle, so each
 * transition here also decides whether the panels may move by themselves. Fades go together with a
 * touch flag on the window's group, which ShowControl reads as well. At the end of a play, shots
 * left over are turned into score on the front ammo button.
 */
#include "battle_ui/hud/PlayWindowUI.h"

#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/GiftBoxBar.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/hud/SublevelProgress.h"
#include "battle_ui/tutorials/Level1TutorialController.h"
#include "battle_ui/widgets/BlackStripesController.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "battle_ui/widgets/SwitchSpriteButton.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/events/GameEvents.h"
#include "core/interface/TMProGUIColorTweener.h"
#include "core/interface/UIUtils.h"
#include "core/resources/ResourceFactory.h"
#include "level/Level.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "weapons/ammo/Ammo.h"

namespace pelto {
namespace {

constexpr float RefreshSeconds = 0.1f;
constexpr float EntranceDelay = 1;  ///< Seconds from the start until the window fades in.
constexpr float FadeSeconds = 0.5f;
constexpr float BlinkSeconds = 0.1f;
constexpr float BlinkAlpha = 0.4f;
constexpr int BlinkCount = 100;
constexpr float QueueRiseSeconds = 0.5f;
constexpr float BonusRiseSeconds = 0.8f;
constexpr float BonusShrinkSeconds = 0.25f;
constexpr float BonusEndScale = 0.01f;

}  // namespace

void PlayWindowUI::Describe(Fields& fields) {
    fields("ammoPanel", ammoPanel);
    fields("scoreBar", scoreBar);
    fields("gift_box_bar", gift_box_bar);
    fields("blackStripes", blackStripes);
    fields("secondTapMsg", secondTapMsg);
    fields("hint", hint);
    fields("speedUpButton", speedUpButton);
    fields("lightsButton", lightsButton);
    fields("pauseButton", pauseButton);
    fields("boostBoxSpawnPosition", boostBoxSpawnPosition);
    fields("shotsPanel", shotsPanel);
    fields("scrollRightButton", scrollRightButton);
    fields("scrollLeftButton", scrollLeftButton);
    fields("taptapMsg", taptapMsg);
    fields("shots_text", shots_text);
    fields("goal_banner_show_time", goal_banner_show_time);
    fields("ammoShowDelay", ammoShowDelay);
    fields("ammoStayDelay", ammoStayDelay);
    fields("ammoFinalScoreDelay", ammoFinalScoreDelay);
}

void PlayWindowUI::DescribeHandlers(Handlers& handlers) {
    // Each handler looks the manager up when it is called, not when it is registered, so a press
    // without a battle does nothing.
    const auto forward = [&handlers](std::string_view name, void (GameEventManager::*handler)()) {
        handlers(name, [handler] {
            if (GameEventManager* router = Engine::gameEventManager) {
                (router->*handler)();
            }
        });
    };
    forward("Pause", &GameEventManager::PausePressed);
    forward("Restart", &GameEventManager::OnQuickRestartButtonPressed);
    forward("SpeedUp", &GameEventManager::OnSpeedUpButtonPressed);
    forward("Lights", &GameEventManager::LightsButtonTapped);
}

void PlayWindowUI::OnCreate() {
    blackStripes->Object().SetActive(true);
}

void PlayWindowUI::Init() {
    _state = State::Initializing;
    hint->Init();
    shotsPanel->Init();
    ammoPanel->Init();
    ammoPanel->SlideDown(true);
    scoreBar->Init();
    if (Engine::PVPMode()) {
        scoreBar->SetUsername(Engine::GameState().player.name);
    }
    // At once: a restart stops time before any fade could play.
    UIUtils::SetAlpha(Object(), 0);
    Object().SetActive(false);
}

void PlayWindowUI::GameStarted() {
    const bool duel = Engine::PVPMode() && Engine::gameController;
    // In a duel the queue also waits for the build-up: a delay of 0.5 and a build-up of 3 make 3.5
    // seconds.
    CallAfter("ShowAmmo", ammoShowDelay + (duel ? Engine::gameController->pvp_build_up_delay : 0),
              [this] { ShowAmmo(); });
    _state = State::Idle;
    // The refresh starts at once but returns early until `_ammo_shown` is set, which happens only
    // after the queue has filled.
    CallEvery("UpdateUI", 0, RefreshSeconds, [this] { UpdateUI(); });
    CallAfter("Enter", EntranceDelay, [this] {
        AnnounceGoal();
        // Without a banner there is nothing to wait for, so it counts as shown right away.
        // Otherwise HideGoalBanner sets the flag when the banner has faded.
        _goal_bar_shown = _goal_bar_shown || !_goal_banner;
        // A cinema view or a change of castle may have begun during the delay. Both fade the
        // window in themselves when they end.
        if (_state == State::Idle) {
            FadeIn(1);
        }
    });
    scoreBar->UpdateScoreLabel();
}

void PlayWindowUI::ShowAmmo() {
    // The callback removes itself first, so a later refill of the queue doesn't start the wait
    // again. The callback must be set before the slide that leads to it.
    ammoPanel->SetOnFilled({this, [this] {
                                ammoPanel->SetOnFilled({});
                                CallAfter("AmmoShown", ammoStayDelay, [this] { _ammo_shown = true; });
                            }});
    ammoPanel->SlideUp();
}

void PlayWindowUI::ShowMovingWeapon(float tween_time) {
    TweenHideUI();
    hint->SlideDown();
    ammoPanel->SlideDown();
    // Made once and kept for later changes of castle. It starts transparent, so that it can't
    // flash up at full alpha before Show takes over.
    if (!sublevel_progress) {
        sublevel_progress = Scene::Instantiate<SublevelProgress>(ResourceFactory::GetPrefab("SublevelProgress"),
                                                                 Engine::gameUIController->CanvasOverlayExpand());
        sublevel_progress->Init();
        UIUtils::SetAlpha(sublevel_progress->Object(), 0);
    }
    sublevel_progress->Show(false);
    sublevel_progress->MoveToNext(tween_time);
    // Leaving Idle stops the refresh from sliding the hint and the queue back up during the
    // journey.
    _state = State::SublevelChange;
}

void PlayWindowUI::HideMovingWeapon() {
    TweenShowUI();
    if (sublevel_progress) {
        sublevel_progress->Hide();
    }
    _state = State::Idle;
}

void PlayWindowUI::TweenHideUI() {
    SetTouchable(false);
    UIUtils::TweenShowUI(Object(), false, FadeSeconds, {.dont_hide_parent = true});
}

void PlayWindowUI::TweenShowUI() {
    FadeIn(FadeSeconds);
}

void PlayWindowUI::FadeIn(float seconds) {
    SetTouchable(true);
    UIUtils::TweenShowUI(Object(), true, seconds, {.tween_to_target_alpha = true});
    // A shot can end behind a panel, which shows the window again itself when it closes.
    if (Engine::gameUIController && Engine::gameUIController->OverlayVisible()) {
        Object().SetActive(false);
    }
}

void PlayWindowUI::SetTouchable(bool touchable) {
    // Besides letting touches through, this flag is the record of whether the window is meant to
    // be visible. ShowControl relies on it.
    Object().GetOrAdd<UiGroup>().blocksTouches = touchable;
}

void PlayWindowUI::ShowControl(SceneObject& control, bool shown) const {
    // The refresh calls this ten times a second. Without the early return the fade would start
    // again on each call.
    if (shown == control.IsActiveSelf()) {
        return;
    }
    // The window's fades have passed it by while it was off.
    control.SetActive(shown);
    if (shown) {
        const bool windowShown = _state == State::Idle && Get<UiGroup>()->blocksTouches;
        // In a hidden window the control stays at alpha 0, ready for the window's own fade. When
        // the cinema view ends, the state is already Idle here but touches are still off, so the
        // target is 0 and the TweenShowUI that follows brings it up.
        UIUtils::TweenAlpha(control, 0, windowShown ? 1 : 0, FadeSeconds);
    }
}

void PlayWindowUI::Enable2ndTapMsg() {
    // Repeated calls while the message is up return here, so the blinking isn't started a second
    // time on top of itself.
    if (std::exchange(_second_tap_msg_enabled, true)) {
        return;
    }
    TMProGUIColorTweener& blinker = *secondTapMsg->Find<TMProGUIColorTweener>(Search::All);
    Color dimmed = blinker.Text()->color;
    dimmed.a = BlinkAlpha;
    blinker.TweenToColor(dimmed, BlinkSeconds, BlinkCount);
    secondTapMsg->SetActive(true);
}

void PlayWindowUI::Disable2ndTapMsg() {
    if (!std::exchange(_second_tap_msg_enabled, false)) {
        return;
    }
    TMProGUIColorTweener& blinker = *secondTapMsg->Find<TMProGUIColorTweener>(Search::All);
    blinker.StopTweens();
    // The blinking may stop at any alpha between dimmed and full, so the text is reset for the
    // next time it shows.
    blinker.Text()->SetAlpha(1);
    secondTapMsg->SetActive(false);
}

void PlayWindowUI::CinemaView(bool f) {
    // Comes before the early return, so the message goes away even if the view doesn't change.
    Disable2ndTapMsg();
    if (f == InCinemaView() || Level1TutorialController::Active) {
        return;
    }
    // Must be set before the loop, because ShowControl reads the state to choose the alpha it
    // fades to.
    _state = f ? State::CinemaView : State::Idle;
    for (SceneObject* button : {scrollLeftButton.Get(), scrollRightButton.Get()}) {
        // The scroll buttons return only if the castle still stands to be played. After a
        // completed one they stay off.
        ShowControl(*button, !f && !Engine::SublevelCompleted());
    }
    if (!f) {
        ammoPanel->ShowEffects();
    }
    // With the interface off the state has still changed, so InCinemaView stays correct, but no
    // stripes or fades play.
    if (Engine::ui_off) {
        return;
    }
    if (f) {
        ammoPanel->HideEffects();
        blackStripes->TweenStripes();
        TweenHideUI();
    } else {
        blackStripes->TweenStripesBack();
        TweenShowUI();
    }
}

float PlayWindowUI::CalculateAmmoScores() {
    SlidingPanel& sliding = *ammoPanel->sliding;
    sliding.CancelCurrentTweens();
    float delay = 0;
    // A queue that is down needs half a second to rise before a score can pop from it. The refresh
    // is cancelled, since it could slide the queue down again.
    if (!sliding.IsUp()) {
        ammoPanel->SlideUp();
        CancelCall("UpdateUI");
        delay = QueueRiseSeconds;
    }
    // The lock follows the call to SlideUp and holds the queue in place until the returned delay
    // is over.
    sliding.SetSlidingLocked(true);

    if (const int shots = Engine::Level()->Ammo().CalcLeftAmmoCount(); shots > 0) {
        if (ammoPanel->AmmoButtons().empty()) {
            Log::Error("AmmoButtons Empty");
        } else {
            // The first button stands for all shots left: with 3 of them it shows one popup worth
            // three times the bonus for a single shot.
            PopScoreOnAmmoButton(ammoPanel->AmmoButtons().front()->Object(), delay, shots);
            // With a delay setting of 0.5, a raised queue returns 1 second and a lowered one 1.5.
            // Without shots left the result is 0 or 0.5.
            delay += 2 * ammoFinalScoreDelay;
        }
    }
    sliding.CallAfter("Unlock", delay, [&sliding] { sliding.SetSlidingLocked(false); });
    return delay;
}

void PlayWindowUI::PopScoreOnAmmoButton(SceneObject& button, float delay, int score_multiplier) {
    // The score is sent only once the delay is over, so a caller that wants the final total must
    // wait for the time CalculateAmmoScores returns.
    Tween::After(Owner(button), delay, [&button, score_multiplier] {
        const int bonus = score_multiplier * static_cast<int>(Consts::Scores::Ammo);
        GameEvents::Dispatch<Events::ScoreReceived>(bonus);

        SceneObject& popup = *button.FindObject("FinalScore", Search::All);
        popup.SetActive(true);
        popup.Find<Label>()->SetText(std::to_string(bonus));
        // Within the button's own space, so that it holds while the queue is still sliding.
        Tween::MoveLocalAxis(popup, 1, button.At("Ceiling")->LocalPosition().y, BonusRiseSeconds)
            .SetEase(Ease::OutCirc);
        // The shrinking waits for the rise to finish, so the popup is switched off 1.05 seconds
        // after it appeared.
        Tween::Scale(popup, Vec3(BonusEndScale), BonusShrinkSeconds)
            .SetDelay(BonusRiseSeconds)
            .OnComplete(popup, [&popup] { popup.SetActive(false); });
    });
}

}  // namespace pelto
