/*
 * Fills a panel with a level's title, goals, medals and start buttons, then turns a tap into a
 * `StartGame` event. `Init` does the filling once, after its maker has set the public flags. The
 * plain, boost and video buttons lead to `Start`, which dispatches the event and closes the panel;
 * the last two get there through a callback. Meanwhile `_worked`, `_boost_spawned` and `_closed`
 * hold off further starts, and `Rearm` lifts the first two when a purchase or a video comes to
 * nothing. Besides the event's type, flags in `Engine` carry what a video has earned.
 */
#include "battle_ui/start/LevelStartPanel.h"

#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/LevelStartType.h"
#include "battle/rewards/GameEconomy.h"
#include "battle/rewards/ShopPage.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/start/GoalRow.h"
#include "battle_ui/tutorials/LevelTutorialController.h"
#include "battle_ui/tutorials/TutorialHelper.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateUI.h"
#include "core/events/Events.h"
#include "core/events/GameEvents.h"
#include "core/interface/ImageHighlighter.h"
#include "core/interface/UIUtils.h"
#include "core/pool/ObjectPool.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/resources/ResourceFactory.h"
#include "core/services/AdManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "level/Level.h"
#include "level/file/DataInfoLevel.h"
#include "level/file/DataLevelGoal.h"
#include "level/scenery/BGEnvironment.h"
#include "level/sublevels/SublevelManager.h"
#include "meta/common/Notices.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "meta/map/LSEventManager.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float FiringDelay = 0.1f;
constexpr float InfoSeconds = 5;
constexpr float InfoFadeSeconds = 0.25f;

}  // namespace

void LevelStartPanel::Describe(Fields& fields) {
    fields("levelTitle", levelTitle);
    fields("levelNumber", levelNumber);
    fields("levelThumbnail", levelThumbnail);
    fields("startWithBoostButton", startWithBoostButton);
    fields("startButton", startButton);
    fields("videoButton", videoButton);
    fields("video_boost_info", video_boost_info);
    fields("video_boost_info_button", video_boost_info_button);
    fields("dialog", dialog);
    fields("boostTutorialBlackThing", boostTutorialBlackThing);
    fields("boostTutorialStartButtonDummy", boostTutorialStartButtonDummy);
    fields("boostsText", boostsText);
    fields("hideUITime", hideUITime);
    fields("video_button_subtext", video_button_subtext);
    fields("goals", goals);
    fields("stars", stars);
}

void LevelStartPanel::DescribeHandlers(Handlers& handlers) {
    handlers("StartButtonHandler", [this] { StartButtonHandler(); });
    handlers("StartWithBoostButtonHandler", [this] { StartWithBoostButtonHandler(); });
    handlers("VideoButtonHandler", [this] { VideoButtonHandler(); });
    handlers("CloseButtonHandler", [this] { CloseButtonHandler(); });
    handlers("BlackBGTapped", [this] { BlackBGTapped(); });
    handlers("ShowVideoButtonInfo", [this] { ShowVideoButtonInfo(); });
}

void LevelStartPanel::OnEnable() {
    // Enabling can come before `Init`, when there is no level state to read yet.
    if (_initialized) {
        UpdateMedals();
    }
}

void LevelStartPanel::Init(const std::string& level_name) {
    if (std::exchange(_initialized, true)) {
        return;
    }
    // Has to come first: the level number and the medals below are read from this state.
    _level_state = Engine::RetrieveLevelState(level_name);
    // The level in play takes precedence over the table of levels. A name that the table lacks
    // gives a default `DataInfoLevel` instead of a null dereference.
    const auto info = Engine::Level() ? nullptr : Engine::GameInfo().levels.GetItem(level_name);
    ShowLevel(Engine::Level() ? Engine::Level()->Info() : info ? *info : DataInfoLevel());
    levelThumbnail->sprite = ResourceFactory::GetLevelThumbnail(level_name);
    levelThumbnail->SetEnabled(levelThumbnail->sprite != nullptr);
    const DataStateUI& ui = Engine::GameState().ui;
    const bool teaching =
        LevelTutorialController::HasUncompletedTutorial(level_name) || TutorialHelper::IsScoreTutorialDue(level_name);
    // A boost tutorial shows the button even when it is still locked or when another tutorial
    // would hide it.
    ShowBoostButton(boostTutorialActive || (!teaching && ui.boostButtonUnlocked));
    ShowVideoButton(ui.boostVideoButtonUnlocked && !parachuteBombTutorialActive && !teaching &&
                    !AdManager::IsRewardVideoCapped(AdManager::score_boost_level_start));
    UpdateMedals();
    UpdateInfo();
}

void LevelStartPanel::UpdateInfo() {
    boostsText->SetText(Concat("<size=20>x</size>", Engine::GameState().boosts));
}

void LevelStartPanel::UpdateMedals() {
    const auto isEarned = [this](const GoalRow* row) { return _level_state.IsGoalCompleted(row->GoalId()); };
    // Reorders `goals` itself, earned rows first, so that star k belongs to row k. With the second
    // and third of three goals earned, the order becomes 2, 3, 1 and the two left stars fill.
    // There must be at least as many stars as rows.
    std::ranges::stable_partition(goals, isEarned);
    for (std::size_t k = 0; k < goals.size(); ++k) {
        GoalRow& row = *goals[k];
        // The row needs its new star before `SetCompleted`, which reads the present state from
        // that star's sprite.
        row.icon = stars[k];
        row.medalHighlight = stars[k]->Object().Find<ImageHighlighter>(Search::All);
        row.SetCompleted(isEarned(&row), true);
    }
}

void LevelStartPanel::StartButtonHandler() {
    if (_worked || _closed || BoostTutorialMode) {
        return;
    }
    _worked = true;
    // Clears both, so that a reward flag from an earlier video start does not carry over into this
    // one.
    Engine::VideoBoost = Engine::double_score = false;
    Start(LevelStartType::Start);
}

void LevelStartPanel::StartWithBoostButtonHandler() {
    if (_worked || _closed || _boost_spawned) {
        return;
    }
    Engine::VideoBoost = Engine::double_score = false;
    SoundManager::PlayOneShot(Sounds::click_positive);
    _worked = true;
    // Ended before the charge, so that tutorial mode no longer blocks the other buttons if the
    // shop is closed without a purchase. `taught` keeps the old value for the successful path.
    const bool taught = std::exchange(BoostTutorialMode, false);
    GameEconomy::ChargeBoost({.onSuccess = {this, [this, taught] { StartWithPaidBoost(taught); }},
                              .onOpen = {this, [this] { ShowAllInGame(false); }},
                              .onClose = {this,
                                          [this] {
                                              ShowAllInGame(true);
                                              Rearm();
                                          }},
                              .focusPage = ShopPage::Boosts});
}

void LevelStartPanel::VideoButtonHandler() {
    // `RequireInternet` stands last, so it is asked only for a tap that could otherwise go ahead.
    if (_worked || _closed || _boost_spawned || AdManager::AdActive() || !Notices::RequireInternet(*dialog)) {
        return;
    }
    _worked = _boost_spawned = true;
    SoundManager::PlayOneShot(Sounds::click_positive);
    // Passed for both of the remaining outcomes, so the buttons answer again whichever of them is
    // reported.
    const Action rearm{this, [this] { Rearm(); }};
    AdManager::ShowRewardVideo(AdManager::score_boost_level_start, {this, [this] { StartWithVideoBoostLogic(); }},
                               rearm, rearm);
}

void LevelStartPanel::CloseButtonHandler() {
    if (_closed || BoostTutorialMode) {
        return;
    }
    Close();
    SoundManager::PlayOneShot(Sounds::click_negative);
    if (InLevel && Engine::gameEventManager) {
        Engine::gameEventManager->LevelStartCloseTapped();
    } else if (LS* map = LS::Instance()) {
        map->eventManager->LevelStartClosed();
    }
}

void LevelStartPanel::BlackBGTapped() {
    // A tap on the background starts the level when the panel is shown in it, but backs out on the
    // map. Both handlers ignore it in tutorial mode.
    InLevel ? StartButtonHandler() : CloseButtonHandler();
}

void LevelStartPanel::ShowVideoButtonInfo() {
    if (_score_level) {
        return;
    }
    SoundManager::PlayOneShot(Sounds::click_positive);
    SceneObject& bubble = *video_boost_info;
    // Stops a fade that is still waiting from an earlier tap. Its end would otherwise hide a
    // bubble opened since.
    Tween::CancelAll(bubble);
    if (bubble.IsActiveSelf()) {
        bubble.SetActive(false);
        return;
    }
    // An earlier fade may have left the bubble transparent.
    UpdateVideoBoostMessage(1);
    bubble.SetActive(true);
    // The bubble stays fully visible for 5 seconds and fades over 0.25 more, so it is gone after
    // 5.25 seconds of real time.
    Tween::Value(bubble, 1.0f, 0.0f, InfoFadeSeconds, [this](float alpha) { UpdateVideoBoostMessage(alpha); })
        .SetDelay(InfoSeconds)
        .SetRealTime()
        .OnComplete(bubble, [&bubble] { bubble.SetActive(false); });
}

void LevelStartPanel::UpdateVideoBoostMessage(float alpha) {
    UIUtils::SetAlpha(*video_boost_info, alpha);
}

void LevelStartPanel::ShowAllInGame(bool f) {
    if (LS* map = LS::Instance()) {
        map->ShowUI(false);
    }
    if (InLevel) {
        Engine::sublevelManager->Object().SetActive(f);
        if (const BGEnvironment* landscape = Engine::gameUIController->bgEnvironment) {
            landscape->Object().SetActive(f);
        }
    }
    Object().SetActive(f);
}

void LevelStartPanel::HideUI() {
    UIUtils::TweenShowUI(Object(), false, hideUITime, {.dont_hide_parent = true});
}

void LevelStartPanel::BoostBoxAtPosition() {
    HideUI();
    // Waits out the fade, since `Close` destroys the object that is fading. The event is
    // dispatched here and not through `Start`, so the start sound and the firing delay do not
    // apply.
    Tween::After(Owner(this), hideUITime, [this] {
        GameEvents::Dispatch<Events::StartGame>(LevelStartType::Start);
        Close();
    });
}

void LevelStartPanel::ShowLevel(const DataInfoLevel& info) {
    levelTitle->SetText(info.title);
    levelNumber->SetText(_level_state.ReadableLevelNumber());
    // Has to be known before `ShowVideoButton` words its offer, and later decides what a watched
    // video gives.
    _score_level = info.IsScoreLevel();
    std::vector<DataLevelGoal> sorted = info.goals;
    // Required goals move to the front and both groups keep their order: optional A, required B,
    // optional C becomes B, A, C. Rows beyond the number of goals are hidden, and goals beyond the
    // number of rows are not shown.
    std::ranges::stable_partition(sorted, &DataLevelGoal::required);
    for (std::size_t i = 0; i < goals.size(); ++i) {
        goals[i]->Object().SetActive(i < sorted.size());
        if (i < sorted.size()) {
            goals[i]->SetGoalInfo(sorted[i]);
        }
    }
}

void LevelStartPanel::ShowBoostButton(bool shown) {
    startWithBoostButton->SetActive(shown);
    if (boostTutorialActive) {
        // The tutorial needs a boost to spend: a balance of 0 becomes 1, while 4 stays 4.
        Engine::GameState().boosts = std::max(Engine::GameState().boosts, 1);
        boostTutorialBlackThing->SetActive(true);
        boostTutorialStartButtonDummy->SetActive(true);
        startButton->SetActive(false);
    }
}

void LevelStartPanel::ShowVideoButton(bool shown) {
    video_button_subtext->SetText(_score_level ? "a video for\nan extra shot" : "a video for\ndouble score");
    video_boost_info_button->SetActive(!_score_level);
    videoButton->SetActive(shown);
}

void LevelStartPanel::Rearm() {
    _worked = _boost_spawned = false;
    // The shop may have changed the number of boosts while it was open.
    UpdateInfo();
}

void LevelStartPanel::StartWithPaidBoost(bool taught) {
    UpdateInfo();
    _boost_spawned = InLevel;
    Engine::BoostTutorial = taught;
    Start(LevelStartType::StartWithBoost);
    // By now `Start` has closed the panel, so this line reads no member of it.
    AnalyticsManager::ResourceSpent(1, Engine::GameState().boosts, "boost", "start_level_with_boost", false);
}

void LevelStartPanel::StartWithVideoBoostLogic() {
    // Exactly one of the two flags is set. A score level gets the extra shot and starts as with a
    // boost; any other level gets double score and an ordinary start.
    Engine::VideoBoost = _score_level;
    Engine::double_score = !_score_level;
    Start(_score_level ? LevelStartType::StartWithBoost : LevelStartType::Start);
}

void LevelStartPanel::Start(LevelStartType type) {
    SoundManager::PlayOneShot(Sounds::level_start);
    if (InLevel) {
        Engine::touchController->SetFiringDelay(FiringDelay);
        Engine::gameController->ResumeGame();
    }
    GameEvents::Dispatch<Events::StartGame>(type);
    // After the map has begun to leave: leaving cancels every tween, and the theme would play on at full volume.
    if (!InLevel) {
        SoundManager::FadeOutAmbiance();
    }
    // Comes last because it gives up the object whose `InLevel` is read above.
    Close();
}

void LevelStartPanel::Close() {
    // Set ahead of the destruction, so that a button tapped after this does nothing.
    _closed = true;
    if (InLevel && Engine::gameUIController) {
        Engine::gameUIController->SetOverlayVisible(false);
        // The controller must not keep pointing at a panel that is being destroyed.
        Engine::gameUIController->levelStartPanel = nullptr;
    }
    ObjectPool::Destroy(&Object());
}

}  // namespace pelto
