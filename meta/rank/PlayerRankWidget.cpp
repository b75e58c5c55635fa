/*
 * Slides a banner down, counts an award of experience into it, sends stars towards its text and
 * slides it up again. ShowWithStars schedules this as a chain of delayed calls: Appear, then the
 * stars once the slide is over, and HideWidget after show_time. Each appearance works out the
 * level and experience afresh from the saved player, and PlayerXP::lastAddedXP carries the award
 * to be counted in.
 */
#include "meta/rank/PlayerRankWidget.h"

#include "battle/rewards/PlayerXP.h"
#include "battle_ui/results/LevelUpPanel.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "core/tweens/NumberTweener.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "weapons/effects/XPStarSpawner.h"

namespace pelto {
namespace {

constexpr float CountDelay = 0.5f;

}  // namespace

void PlayerRankWidget::Describe(Fields& fields) {
    fields("progressBar", progressBar);
    fields("rankText", rankText);
    fields("XPText", XPText);
    fields("xpTweener", xpTweener);
    fields("sliding", sliding);
    fields("starSpawner", starSpawner);
}

PlayerRankWidget* PlayerRankWidget::ShowWithStars(float delay, float show_time, int star_count,
                                                  const Vec3& stars_position, bool show_always,
                                                  PlayerRankWidget* rank_widget, bool dont_spawn_levelup) {
    PlayerRankWidget* widget = rank_widget ? rank_widget : &GetWidget();
    if (!widget->sliding || !widget->starSpawner) {
        return nullptr;
    }
    const bool busy = widget->sliding->IsTweening() || widget->starSpawner->IsTweening();
    // A busy widget gets the longer of its slide times on top: with a delay of 1, 0.4 down and 0.3
    // up, the call comes after 1.4. The lambda copies stars_position, so the caller's vector
    // needn't last that long.
    widget->CallAfter("Show",
                      delay + (busy ? std::max(widget->sliding->tweenTimeDown, widget->sliding->tweenTimeUp) : 0), [=] {
                          if (show_always || !IsAtTop()) {
                              widget->Appear(star_count, stars_position);
                              // Scheduled after Appear, because Appear cancels the widget's
                              // waiting calls and would drop this one too.
                              widget->CallAfter("Hide", show_time, [=] { HideWidget(widget, dont_spawn_levelup); });
                          }
                      });
    return widget;
}

void PlayerRankWidget::HideWidget(PlayerRankWidget* w, bool dont_spawn_levelup) {
    if (!w) {
        return;
    }
    if (PlayerXP::LevelUpPending() && !dont_spawn_levelup) {
        LevelUpPanel::Create();
    }
    w->sliding->SlideUp();
}

PlayerRankWidget& PlayerRankWidget::Create() {
    auto& widget = *ObjectPool::CreateLocal(ResourceFactory::GetPrefab("PlayerRankWidget"), Engine::workCanvas)
                        ->Get<PlayerRankWidget>();
    widget.Init();
    return widget;
}

PlayerRankWidget& PlayerRankWidget::GetWidget() {
    PlayerRankWidget& widget = Create();
    widget.Object().BringToFront();
    widget.Object().SetActive(true);
    return widget;
}

void PlayerRankWidget::Init() {
    sliding->Init();
    xpTweener->SetOnUpdate({this, [this](int xp) {
                                // _xp_threshold is read at each update, so the bar follows a new
                                // threshold; 150 of 600 fills a quarter.
                                progressBar->fillAmount =
                                    InverseLerp(0, static_cast<float>(_xp_threshold), static_cast<float>(xp));
                            }});
}

void PlayerRankWidget::UpdateInfo() {
    rankText->SetText(std::to_string(_level));
    if (IsAtTop()) {
        XPText->SetText("MAXED");
        return;
    }
    xpTweener->SetFormat(Concat("{0} / ", _xp_threshold));
    xpTweener->InitWithNumber(_xp, true);
}

void PlayerRankWidget::UpdateInfoNoTween() {
    _xp = Engine::GameState().player.rawXP;
    _level = PlayerXP::GetPlayerLevel(_xp_threshold) + 1;
    UpdateInfo();
}

void PlayerRankWidget::UpdateInfoNoStars() {
    _xp = Engine::GameState().player.rawXP - PlayerXP::lastAddedXP;
    _level = PlayerXP::GetPlayerLevel(_xp_threshold) + 1;
    const PlayerXP::XPLevel* previous = nullptr;
    PlayerXP::GetXPLevelParams(previous);
    // With a level-up pending, the count starts in the level before: rawXP 30, lastAddedXP 50 and
    // a previous threshold of 100 give 30 - 50 = -20, then 80, and the award takes it to 130
    // against 100.
    if (PlayerXP::LevelUpPending() && previous) {
        --_level;
        _xp_threshold = previous->thresholdXP;
        _xp += _xp_threshold;
    }
    UpdateInfo();
    // The exchange leaves lastAddedXP at 0, so an award is counted in once. It follows UpdateInfo,
    // which sets the number the count starts from.
    AddStarXP(static_cast<float>(std::exchange(PlayerXP::lastAddedXP, 0)));
}

void PlayerRankWidget::AddStarXP(float cargo) {
    _xp += RoundToInt(cargo);
    xpTweener->TweenTo(static_cast<float>(_xp), CountDelay);
}

// A maxed player with a level-up still pending isn't at the top yet, so that last gain is shown.
bool PlayerRankWidget::IsAtTop() {
    return PlayerXP::LevelMaxed() && !PlayerXP::LevelUpPending();
}

void PlayerRankWidget::Appear(int star_count, const Vec3& from) {
    CancelCalls();
    Tween::CancelAll(Object());
    Tween::CancelAll(sliding->Object());
    Object().SetActive(true);
    sliding->SlideDown();
    if (IsAtTop()) {
        UpdateInfoNoTween();
        return;
    }
    UpdateInfoNoStars();
    // Waits out the slide, since XPText's position, where the stars are sent, is read when the
    // call runs.
    CallAfter("Stars", sliding->tweenTimeDown, [this, star_count, from] {
        starSpawner->starCount = star_count;
        starSpawner->SpawnFromPos(from, XPText->Position());
    });
}

}  // namespace pelto
