/*
 * Presents a defeat: the title shows the level's number until a seal is stamped over the panel
 * with an impact sound, after which the title is hidden. Ratings go through the base class, and
 * the retry and close buttons are forwarded to the event manager.
 */
#include "battle_ui/results/RetryPanel.h"

#include "battle/flow/GameEventManager.h"
#include "battle_ui/results/VictoryPanelUI.h"
#include "core/Engine.h"
#include "core/data/state/DataStateLevel.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "level/Level.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float StampSeconds = 0.1f;
constexpr float TitleLingerSeconds = 0.25f;
constexpr float Shake = 0.1f;

}  // namespace

void RetryPanel::Describe(Fields& fields) {
    // The base adds the fields of the thank-you note; without this call they would not be
    // described for this panel.
    LevelRatingPanel::Describe(fields);
    fields("titleText", titleText);
    fields("seal", seal);
    fields("sealAppearDelay", sealAppearDelay);
}

void RetryPanel::DescribeHandlers(Handlers& handlers) {
    LevelRatingPanel::DescribeHandlers(handlers);
    handlers("LikeLevelTapped", [this] { LikeLevelTapped(); });
    handlers("DislikeLevelTapped", [this] { DislikeLevelTapped(); });
    handlers("OnRetryTapped", [this] { OnRetryTapped(); });
    handlers("OnCloseTapped", [this] { OnCloseTapped(); });
}

void RetryPanel::OnCreate() {
    titleText->SetText(Engine::Level()->State().ReadableLevelNumber());
}

void RetryPanel::OnStart() {
    // With the default delay of 1 s the seal appears at 1 s and lands at 1.1 s, when the camera
    // shakes. The sound below shares the delay, so the two start together.
    VictoryPanelUI::TweenSeal(*seal, StampSeconds, sealAppearDelay, Shake);
    CallAfter("Impact", sealAppearDelay,
              [] { SoundManager::PlayOneShot(SoundManager::LevelSoundList().ui_failed_impact); });
    // The title outlasts the seal's appearance by a quarter of a second, going at 1.25 s by
    // default.
    CallAfter("HideTitle", sealAppearDelay + TitleLingerSeconds, [this] { titleText->Object().SetActive(false); });
}

void RetryPanel::LikeLevelTapped() {
    Rate(Like, false);
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void RetryPanel::DislikeLevelTapped() {
    Rate(Dislike, false);
}

void RetryPanel::OnRetryTapped() {
    // Without an event manager the tap does nothing.
    if (Engine::gameEventManager) {
        Engine::gameEventManager->OnRetryPanelRestartButtonPressed();
    }
}

void RetryPanel::OnCloseTapped() {
    if (Engine::gameEventManager) {
        Engine::gameEventManager->OnRetryPanelExitLevelTapped();
    }
}

}  // namespace pelto
