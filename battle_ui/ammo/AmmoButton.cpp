/*
 * Draws one slot of ammunition from two inputs: the shared slot gives the icon, the effects and
 * the count, and the button state gives the scale and the parchment. `Init` readies a button from
 * the pool and accepts a null slot, while `SetSlot` and `ShowEffects(true)` need a slot to read.
 * Because others can change the shared slot, a new count shows only after the next `UpdateView`.
 */
#include "battle_ui/ammo/AmmoButton.h"

#include "battle/rewards/Card.h"
#include "battle_ui/ammo/AmmoIcons.h"
#include "core/interface/ImageHighlighter.h"
#include "core/interface/UIUtils.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTween.h"

namespace pelto {
namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.1f;

}  // namespace

void AmmoButton::Describe(Fields& fields) {
    fields("icon", icon);
    fields("ammoIcons", ammoIcons);
    fields("fire", fire);
    fields("countText", countText);
    fields("levelCircle", levelCircle);
    fields("countCircle", countCircle);
    fields("highlight", highlight);
    fields("bgParchment", bgParchment);
    fields("next_scale", next_scale);
    fields("ammo_scale", ammo_scale);
    fields("preview_scale", preview_scale);
}

void AmmoButton::Init(std::shared_ptr<pelto::AmmoSlot> slot) {
    // It may have gone back to the pool in the middle of a move or a fade.
    for (const SceneObject* part : Object().Subtree(Search::All)) {
        Tween::CancelAll(*part);
    }
    _state = ButtonState::GoingToNext;
    if (slot) {
        SetSlot(std::move(slot));
    }
    UpdateView();
    SetOnFire(_ammo_slot && _ammo_slot->type == CardType::Inferno);
    // A fade cancelled above can leave the button half transparent, so the alpha is put back by
    // hand.
    UIUtils::SetAlpha(Object(), 1);
}

void AmmoButton::SetSlot(std::shared_ptr<pelto::AmmoSlot> slot) {
    _ammo_slot = std::move(slot);
    Object().SetName(Concat("Ammo", CardTypeName(_ammo_slot->type)));
    icon->sprite = ammoIcons->GetIconByType(_ammo_slot->type);
    // `IsBoost` reads the slot stored above, so the assignment has to come first.
    if (!IsBoost()) {
        highlight->Stop();
        return;
    }
    highlight->Icon()->sprite = icon->sprite;
    highlight->Blink();
    if (levelCircle) {
        levelCircle->SetActive(false);
    }
}

void AmmoButton::SetState(ButtonState state) {
    _state = state;
    UpdateView();
}

void AmmoButton::UpdateView() {
    Object().SetLocalScale(StateScale());
    // Hidden as the button rises into the row, and kept as it is at the front; a crate's button shows it on its way.
    if (_state == ButtonState::GoingToNext || _state == ButtonState::AtNext) {
        bgParchment->SetActive(false);
    } else if (_state == ButtonState::Preview) {
        bgParchment->SetActive(true);
    }
    countText->SetText(Concat("<size=25>x</size>", _ammo_slot ? _ammo_slot->count : 0));
}

void AmmoButton::SetOnFire(bool f) {
    fire->SetActive(f);
}

void AmmoButton::ShowEffects(bool show) {
    SetOnFire(show && _ammo_slot->type == CardType::Inferno);
    if (show && IsBoost()) {
        highlight->Blink();
    } else {
        highlight->Stop();
    }
}

void AmmoButton::Pulse() {
    // Measured against the state's scale at every step, in case the button is selected meanwhile.
    Tween::Value(*this, 1, PulseScale, PulseSeconds, [this](float swell) {
        // At the default scale of 0.7, a selected button peaks at 0.77 and then returns.
        Object().SetLocalScale(StateScale() * swell);
    }).SetPingPong(1);
}

TweenHandle AmmoButton::MoveTo(const Vec2& place, float seconds) {
    UiRect& rect = *Get<UiRect>();
    // Cancelled first, so that two moves never pull at the same rectangle. When the place is
    // already reached the handle stays empty, and `AmmoPanel::MoveButton` then adds nothing to its
    // sequence.
    _move.Cancel();
    _move = rect.AnchoredPosition() == place ? TweenHandle() : UiTween::Move(rect, place, seconds);
    return _move;
}

Card* AmmoButton::Card() const {
    return _ammo_slot ? pelto::Card::Get(_ammo_slot->type) : nullptr;
}

// False without a slot or a card, so callers may ask before a slot is set.
bool AmmoButton::IsBoost() const {
    return Card() && Card()->Info().boost;
}

float AmmoButton::StateScale() const {
    switch (_state) {
        case ButtonState::Selected:
            return ammo_scale;
        case ButtonState::Preview:
            return preview_scale;
        // Rising and waiting buttons share one scale, so a button does not jump in size when its
        // rise ends.
        default:
            return next_scale;
    }
}

}  // namespace pelto
