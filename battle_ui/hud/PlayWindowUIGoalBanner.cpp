/*
 * Announces what the player must do to win, on a banner that is created when needed and destroyed
 * after its fade. AnnounceGoal picks the goal, ShowGoalBanner fades the banner in and watches for
 * reasons to cut it short, and HideGoalBanner takes it away and then reports it as shown.
 * `_goal_bar_hidden` makes the removal happen once, whichever way it is reached.
 */
#include "battle/camera/CameraController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/hud/ScoreBar.h"
#include "core/Engine.h"
#include "core/interface/UIUtils.h"
#include "core/resources/ResourceFactory.h"
#include "level/Level.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float BannerFadeSeconds = 0.25f;
constexpr float BannerHurrySeconds = 0.1f;

std::string BannerText(const DataLevelGoal& goal) {
    switch (goal.type) {
        case DataLevelGoal::Type::AchieveScore:
            return Concat("Achieve <color=#FBCA2E>", GroupDigits(static_cast<long long>(goal.targetValue)),
                          "</color> score to win!");
        case DataLevelGoal::Type::CrushAllUnits:
            return "Crush all defenders!";
        // Goals of other types have no wording here and leave the banner's label empty.
        default:
            return {};
    }
}

}  // namespace

SceneObject* PlayWindowUI::GoalBanner() {
    if (!_goal_banner) {
        _goal_banner = Scene::Instantiate(ResourceFactory::GetPrefab("GoalBanner"), &Object());
    }
    return _goal_banner;
}

void PlayWindowUI::AnnounceGoal() {
    if (!Engine::Level()) {
        return;
    }
    // A play that begins with a boost counts the banner as hidden from the start, so
    // HideGoalBanner does nothing in it.
    _goal_bar_hidden = _goal_bar_hidden || boost_spawning;
    for (const DataLevelGoal& goal : Engine::Level()->Info().goals) {
        if (!goal.required) {
            continue;
        }
        if (goal.type == DataLevelGoal::Type::AchieveScore) {
            scoreBar->progressBar->SetActive(true);
        }
        if (!boost_spawning) {
            if (!Engine::StoryActive()) {
                ShowGoalBanner(BannerText(goal));
            }
            // Without a boost the first required goal ends the search, even if a story suppresses
            // the banner. With a boost the loop runs on, but only to switch on the score bar for a
            // score goal.
            return;
        }
    }
}

void PlayWindowUI::ShowGoalBanner(const std::string& text) {
    SceneObject& banner = *GoalBanner();
    banner.SetActive(true);
    banner.Find<Label>(Search::All)->SetText(text);
    UIUtils::TweenAlpha(banner, 0, 1, BannerFadeSeconds, {.ignore_skip_tag = true});
    // Checks at each step of the tween, for 2.25 seconds with the default show time. Looking at
    // the weapon, a story or a boost removes the banner with the quick fade of 0.1 seconds.
    Tween::Progress(Owner(banner), BannerFadeSeconds + goal_banner_show_time, [this](float) {
        if ((Engine::camera && Engine::camera->IsCameraAtWeapon()) || Engine::StoryActive() || boost_spawning) {
            HideGoalBanner(BannerHurrySeconds);
        }
    }).OnComplete(this, [this] { HideGoalBanner(BannerFadeSeconds); });
}

void PlayWindowUI::HideGoalBanner(float seconds) {
    // The check may ask for removal on several steps, and the end of the tween asks again. Only
    // the first request passes.
    if (!_goal_banner || std::exchange(_goal_bar_hidden, true)) {
        return;
    }
    UIUtils::TweenAlpha(*_goal_banner, 0, seconds, {.ignore_skip_tag = true});
    _goal_banner->DestroyAfter(seconds);
    CallAfter("GoalBarShown", seconds, [this] { _goal_bar_shown = true; });
}

}  // namespace pelto
