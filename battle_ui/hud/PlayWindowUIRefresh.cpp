/*
 * Holds the periodic refresh that slides the hint, the shots panel and the ammo queue to suit the
 * camera. UpdateUI first rules out the moments when nothing may move, then hands over to the
 * weapon view or the castle view. A last check lowers the hint if the queue has grown into its
 * place. The helper conditions only read state, so they can be asked on each refresh.
 */
#include "battle/camera/CameraController.h"
#include "battle/goals/LevelGoals.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "battle_ui/widgets/SwitchSpriteButton.h"
#include "core/Engine.h"
#include "level/sublevels/SublevelManager.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

constexpr std::size_t ButtonsBesideHint = 3;  ///< A longer queue reaches the place of the hint.

bool IsAiming() {
    // Between weapons, or without a manager, nobody is aiming, so callers needn't check for
    // either.
    const Weapon* weapon = Engine::weaponManager ? Engine::weaponManager->CurrentWeapon() : nullptr;
    return weapon && weapon->IsAiming();
}

void PullDown(SlidingPanel& panel) {
    // Forcing a panel that is already on its way would start its slide afresh at every refresh.
    panel.SlideDown(false, !panel.IsSlidingDown());
}

}  // namespace

void PlayWindowUI::UpdateUI() {
    // Outside Idle another sequence moves the panels, and before `_ammo_shown` the queue is still
    // making its entrance. Camera and touch controller are used below without further checks.
    if (_state != State::Idle || !Engine::camera || !_ammo_shown || ammoPanel->IsWaitingForBoost() ||
        !Engine::touchController) {
        return;
    }
    if (Engine::ui_off) {
        Object().SetActive(false);
    }
    if (Engine::SublevelCompleted()) {
        hint->SlideDown();
        ammoPanel->SlideDown();
        return;
    }
    if (Engine::touchController->IsZoomYawing()) {
        PullDown(*hint);
    }

    const CameraController& camera = *Engine::camera;
    // A camera on its way to the weapon already counts as being there, so the panels move along
    // with it instead of after it.
    const bool weaponView = camera.IsCameraAtWeapon() || camera.IsCameraTweeningToWeapon();
    const bool wholeFieldInView = camera.CastleCamera()->IsAtMaxScale();
    // Each view offers only the button that leads to the other one. With the whole field in view
    // there is nowhere to scroll, so both go.
    ShowControl(*scrollLeftButton, !weaponView && !wholeFieldInView);
    ShowControl(*scrollRightButton, weaponView && !wholeFieldInView);
    if (weaponView) {
        UpdateWeaponView();
    } else {
        UpdateCastleView(wholeFieldInView);
    }
    if (hint->IsUp() && QueueCoversHint()) {
        PullDown(*hint);
    }
}

void PlayWindowUI::UpdateWeaponView() {
    shotsPanel->SlideUp();
    PullDown(*hint);
    // During aiming the queue stays as it is, so a queue that was lowered isn't raised into the
    // player's view.
    if (!IsAiming()) {
        ammoPanel->SlideUp();
    }
}

void PlayWindowUI::UpdateCastleView(bool wholeFieldInView) {
    if (!wholeFieldInView) {
        shotsPanel->SlideDown();
    }
    hint->SetText("Tap Anywhere To Start Aiming...");
    // Checking the queue before raising the hint avoids a slide up that the end of UpdateUI would
    // at once reverse.
    if (InvitesAiming() && !QueueCoversHint()) {
        hint->SlideUp();
    }
}

bool PlayWindowUI::InvitesAiming() const {
    const WeaponManager* weapons = Engine::weaponManager;
    // A battle without a goals object counts as still open, so the hint may appear there too.
    const bool goalsOpen = !Engine::levelGoals || !Engine::levelGoals->RequiredCompleted();
    return goalsOpen && Engine::IsCurrentSceneStable() && !secondTapMsg->IsActiveSelf() && weapons &&
           !weapons->HasAmmoJobs() && weapons->CanShoot();
}

bool PlayWindowUI::QueueCoversHint() const {
    // Three buttons leave room for the hint, and a fourth covers it, but only while the next ammo
    // is visible.
    return ammoPanel->NextAmmoVisible() && ammoPanel->AmmoButtons().size() > ButtonsBesideHint;
}

void PlayWindowUI::UpdateLightsButton() {
    const Sublevel* sublevel = CurrentSublevel();
    ShowControl(lightsButton->Object(), sublevel && IsAfterDark(sublevel->bg) && !IsAiming());
}

}  // namespace pelto
