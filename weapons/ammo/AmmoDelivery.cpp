/*
 * Carries a button from a crate to the ammunition panel in timed steps: a short delay, a flight to
 * the middle, a rest, then a second flight into a button of the same kind or a direct entry into
 * the row. The button or the panel may vanish between steps, so both are checked again after each
 * wait. All paths end in Finish, which takes back the BeginDelivery that must come before Start.
 */
#include "weapons/ammo/AmmoDelivery.h"

#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "core/Engine.h"
#include "core/interface/UIUtils.h"
#include "level/Level.h"
#include "platform/animation/Tween.h"
#include "platform/ui/UiRect.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoBox.h"

namespace pelto {
namespace {

constexpr float TakeOffDelay = 0.1f;
// With flights of 0.75 seconds the move takes 0.765, so the button has its final size just before
// it arrives.
constexpr float MoveOutlastsScaling = 1.02f;
constexpr float JoinFadeSeconds = 0.5f;
constexpr float JoinScaleSeconds = 0.1f;

/// The marker covers the screen, and buttons hang from its bottom right corner.
Vec2 PlaceInMarker(const Vec2& viewportPoint) {
    // Horizontal positions run from minus the width to zero: on a marker of 1000 by 600, the
    // middle is (-500, 300).
    return (viewportPoint - Vec2(1, 0)) * Engine::gameUIController->boost_ammo_pos_marker->Size();
}

}  // namespace

void AmmoDelivery::Present(AmmoButton& button, const Vec2& viewportPoint) {
    // The parent comes first, because the scale and position set below are relative to it.
    button.Object().SetParent(&Engine::gameUIController->boost_ammo_pos_marker->Object(), Keep::Local);
    button.Object().SetLocalScale(1);
    button.Get<UiRect>()->SetAnchoredPosition(PlaceInMarker(viewportPoint));
}

void AmmoDelivery::Start(AmmoButton& button, float flightSeconds, float restSeconds) {
    _ammo_button = button;
    _flight_seconds = flightSeconds;
    _rest_seconds = restSeconds;
    CallAfter("FlyToPreview", TakeOffDelay, [this] { FlyToPreview(); });
}

// Calls on_complete only if the button and the panel are still there, so it may use the button
// unchecked. It then has to lead to Finish itself, which is called here only when one of them is
// gone.
void AmmoDelivery::MoveAndScale(const Vec2& position, float scale, std::function<void()> on_complete) {
    const float seconds = _flight_seconds * MoveOutlastsScaling;
    Tween::Scale(_ammo_button->Object(), Vec3(scale), _flight_seconds);
    _ammo_button->MoveTo(position, seconds).SetEase(Ease::InOutQuad);
    CallAfter("Arrive", seconds,
              [this, on_complete] { _ammo_button&& AmmoPanel::Current() ? on_complete() : Finish(); });
}

void AmmoDelivery::FlyToPreview() {
    if (!_ammo_button || !AmmoPanel::Current()) {
        return Finish();
    }
    MoveAndScale(PlaceInMarker(Vec2(0.5f)), _ammo_button->preview_scale, [this] {
        _ammo_button->SetState(AmmoButton::ButtonState::Preview);
        CallAfter("MoveToAmmoPanel", _rest_seconds, [this] { MoveToAmmoPanel(); });
    });
}

void AmmoDelivery::MoveToAmmoPanel() {
    AmmoPanel* panel = AmmoPanel::Current();
    if (!_ammo_button || !panel) {
        return Finish();
    }
    const CardType kind = _ammo_button->AmmoSlot()->type;
    AmmoButton* held = panel->GetAmmoButtonByType(kind);
    // The shot counts from here on, before the button reaches its place, so a button lost on the
    // last flight does not cost the player the shot. Add raises the slot of that kind or appends a
    // new one, which JoinRow then looks up.
    Engine::Level()->Ammo().Add(kind, 1);
    _ammo_button->Object().SetParent(panel->buttonsParent->Parent());
    if (held) {
        MergeInto(*held);
    } else {
        JoinRow(*panel);
    }
}

void AmmoDelivery::MergeInto(AmmoButton& held) {
    _ammo_button->bgParchment->SetActive(false);
    // The other button may go away during the flight, hence the Ref. It shows the new number and
    // pulses only when this one lands on it.
    MoveAndScale(held.Get<UiRect>()->AnchoredPosition(), _ammo_button->ammo_scale,
                 [this, held = Ref<AmmoButton>(held)] {
                     if (held) {
                         held->UpdateView();
                         held->Pulse();
                     }
                     _ammo_button->Object().Destroy();
                     Finish();
                 });
}

void AmmoDelivery::JoinRow(AmmoPanel& panel) {
    AmmoButton& button = *_ammo_button;
    const Ammo& ammo = Engine::Level()->Ammo();
    // Taken after the shot was added, so a single slot means that the queue had none before. The
    // button is then selected and takes the full size instead of that of a waiting one.
    const bool only = ammo.Slots().size() == 1;
    const Vec3 arrival = button.Object().LocalScale();
    // Swaps the button's own slot for the one in the queue, so that it follows the count that is
    // really spent.
    button.SetSlot(ammo.GetSlot(button.AmmoSlot()->type));
    button.SetState(AmmoButton::ButtonState::AtNext);
    // Must precede UpdateButtonPositions, so that the row makes room for the new button.
    panel.AmmoButtons().emplace_back(button);
    if (only) {
        panel.SelectAmmoButton(button);
    }
    // Its new state sets its scale at once: it shrinks into its place from the size it arrived at instead.
    button.Object().SetLocalScale(arrival);
    Tween::Scale(button.Object(), Vec3(only ? button.ammo_scale : button.next_scale), JoinScaleSeconds);
    UIUtils::TweenShowUI(button.Object(), true, JoinFadeSeconds, {.delay = TakeOffDelay});
    panel.UpdateButtonPositions();
    // The tweens are still running, but they act on the button, which now belongs to the row, and
    // not on this object.
    Finish();
}

// To be reached once per delivery: a second call would take back the count of another one still in
// flight.
void AmmoDelivery::Finish() {
    AmmoBox::EndDelivery();
    Object().Destroy();
}

}  // namespace pelto
