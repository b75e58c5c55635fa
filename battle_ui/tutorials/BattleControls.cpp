/*
 * Gathers the switches for touch, play window and speed-up that dialogs and tutorials share, all
 * acting directly on the global battle controllers.
 */
#include "battle_ui/tutorials/BattleControls.h"

#include "battle/touch/TouchController.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/widgets/SwitchSpriteButton.h"
#include "core/interface/UIUtils.h"

namespace pelto::BattleControls {
namespace {

constexpr float FiringDelay = 0.1f;  ///< Seconds.

}  // namespace

bool Exist() {
    return Engine::gameController && Engine::gameUIController && Engine::touchController;
}

void TakeTouch() {
    Engine::touchController->SetDisabled(true);
}

void ReturnTouch() {
    Engine::touchController->SetFiringDelay(FiringDelay);
    // Touch comes back only while there is something to shoot at.
    Engine::touchController->SetDisabled(Engine::GameCompleted() || Engine::SublevelCompleted());
}

void HidePlayWindow() {
    PlayWindow().Object().SetActive(false);
}

void ShowPlayWindow() {
    PlayWindowUI& window = PlayWindow();
    if (Engine::gameUIController->OverlayVisible()) {
        return;
    }
    window.Object().SetActive(true);
    // The window starts transparent, and only an idle one is faded in here; in another state it is
    // active but stays unseen for the moment.
    UIUtils::SetAlpha(window.Object(), 0);
    if (window.CurrentState() == PlayWindowUI::State::Idle) {
        window.TweenShowUI();
    }
}

void EndSpeedUp() {
    Engine::SetSpeedUpMode(false);
    PlayWindow().speedUpButton->SetOn(false);
}

}  // namespace pelto::BattleControls
