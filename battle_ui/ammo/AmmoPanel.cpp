/*
 * Keeps a row of buttons in step with the level's ammunition slots. Filling is a loop carried by
 * tweens: `Fill` admits the button that has risen, raises one for the next slot that lacks one and
 * lays out the row, and the end of the rise calls `Fill` again until no new button comes. Shots,
 * taps and crates change the same row through `UpdateSelectedAmmo`, `SwitchAmmo` and
 * `CheckBoostAmmo`. Selecting a button brings it forward both in the row and in the level's slots.
 * `Init` has to run first, as it finds the sliding panel and the tween sequence.
 */
#include "battle_ui/ammo/AmmoPanel.h"

#include "battle/flow/GameEventManager.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "core/Engine.h"
#include "core/interface/UIUtils.h"
#include "core/pool/ObjectPool.h"
#include "core/tweens/TweenSequence.h"
#include "level/Level.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTween.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

using ButtonState = AmmoButton::ButtonState;

/// Button heights, times the canvas's scale, from which a new button rises: from further below on a larger screen.
constexpr float RiseHeights = 2;
constexpr float RestHeightShare = 0.6f;  ///< Of the front place's height, for the smaller buttons behind it.
constexpr float FrontGapShare = 0.32f;   ///< Of the margin, added after the front button.
constexpr float BadgeFadeSeconds = 0.5f;
constexpr float BoostPollSeconds = 0.1f;

// Needs a level, since the pointer is not checked here; `Fill` and `CheckBoostAmmo` test for one
// before they get this far.
Ammo& LevelAmmo() {
    return Engine::Level()->Ammo();
}

}  // namespace

AmmoPanel* AmmoPanel::Current() {
    const GameUIController* ui = Engine::gameUIController;
    return ui && ui->playWindow && Engine::Level() ? ui->playWindow->ammoPanel.Get() : nullptr;
}

AmmoButton* AmmoPanel::CreateAmmoButton(const Template& prefab, std::shared_ptr<AmmoSlot> slot) {
    const SceneObject* object = ObjectPool::CreateLocal(prefab, nullptr);
    AmmoButton* button = object ? object->Get<AmmoButton>() : nullptr;
    if (button) {
        button->Init(std::move(slot));
    }
    return button;
}

void AmmoPanel::Describe(Fields& fields) {
    fields("nextButtonMoveUpTime", nextButtonMoveUpTime);
    fields("nextButtonMoveUpTweenType", nextButtonMoveUpTweenType);
    fields("nextButtonMoveToPosTime", nextButtonMoveToPosTime);
    fields("nextButtonMoveToPosTweenType", nextButtonMoveToPosTweenType);
    fields("nextAmmoMarker", nextAmmoMarker);
    fields("nextAmmoIconPosition", nextAmmoIconPosition);
    fields("ammoCount", ammoCount);
    fields("ammoCountText", ammoCountText);
    fields("buttonsParent", buttonsParent);
    fields("ammoButtonTemplate", ammoButtonTemplate);
    fields("ammoButtonMarker", ammoButtonMarker);
    fields("ammoButtonMargin", ammoButtonMargin);
    fields("stayDelayAfterBoost", stayDelayAfterBoost);
    fields("delayMargin", delayMargin);
    fields("ammoAlphaTweenTime", ammoAlphaTweenTime);
}

void AmmoPanel::Init() {
    _ts = Get<TweenSequence>();
    sliding = Get<SlidingPanel>();
    sliding->Init();
    sliding->SetOnCompleteUp({this, [this] { Fill(); }});
    // The markers mainly lend their places. This one is also the parent of the rising button, so
    // `Fill` shows it while there is one.
    nextAmmoMarker->Object().SetActive(false);
    ammoButtonMarker->Object().SetActive(false);
}

void AmmoPanel::SlideUp() {
    sliding->SlideUp();
}

void AmmoPanel::SlideDown(bool immediately, bool force) {
    sliding->SlideDown(immediately, force);
}

bool AmmoPanel::IsTweening() const {
    return _ts && _ts->IsTweening();
}

// May be called while a button is still rising: that button is not admitted, as its state is not
// yet `AtNext`, and no second one is made, as `_next_button` is taken.
void AmmoPanel::Fill() {
    if (!Engine::Level()) {
        return;
    }
    if (_next_button && _next_button->State() == ButtonState::AtNext) {
        AdmitNextButton();
    }
    if (!_next_button) {
        CreateNextButton();
    }
    UpdateButtonPositions();
    nextAmmoMarker->Object().SetActive(_next_button != nullptr);
    // Reached by every call that finds nothing left to raise, so the callback can run more than
    // once.
    if (!_next_button) {
        _on_filled();
    }
}

void AmmoPanel::AdmitNextButton() {
    // Emptied before the checks, so that `Fill` can raise the following button whichever way this
    // ends.
    AmmoButton& button = *std::exchange(_next_button, nullptr);
    // While it rose, its last shot may have been fired, or a crate may have brought a button for its slot.
    if (button.AmmoSlot()->count <= 0 || ButtonOf(*button.AmmoSlot())) {
        ObjectPool::Destroy(&button.Object());
        return;
    }
    _ammo_buttons.emplace_back(button);
    // If a boost reached the empty row first, the size is already 2 here and the boost stays
    // selected.
    if (_ammo_buttons.size() == 1) {
        SelectFirst();
    }
}

void AmmoPanel::CreateNextButton() {
    // Not simply the slot at the row's length: the launcher may fire before the row has filled, even before its first
    // button has joined, and then the slots no longer line up with the row.
    const std::vector<Ammo::Slot>& slots = LevelAmmo().Slots();
    // With slots of 0, 3 and 5 shots and a button for the second, the first is passed over as
    // empty and the third is raised.
    const auto missing =
        std::ranges::find_if(slots, [this](const Ammo::Slot& slot) { return slot->count > 0 && !ButtonOf(*slot); });
    AmmoButton* button = missing != slots.end() ? CreateAmmoButton(ammoButtonTemplate, *missing) : nullptr;
    if (!button) {
        return;
    }
    _next_button = button;
    button->Object().SetParent(&nextAmmoMarker->Object(), Keep::Local);
    UiRect& rect = *button->Get<UiRect>();
    const Vec2 top = nextAmmoIconPosition->AnchoredPosition();
    // At a height of 100 and a canvas scale of 1.5, the button starts 300 below its goal.
    rect.SetAnchoredPosition({top.x, top.y - RiseHeights * rect.Height() * Canvas::ScaleFactor()});
    UiTween::Move(rect, top, nextButtonMoveUpTime).SetEase(nextButtonMoveUpTweenType).OnComplete(this, [this, button] {
        // Only the button still awaited may carry the filling on. Its state must change before
        // `Fill`, which would otherwise not admit it.
        if (_next_button == button) {
            button->SetState(ButtonState::AtNext);
            Fill();
        }
    });
}

void AmmoPanel::UpdateButtonPositions() {
    if (_ammo_buttons.empty()) {
        return;
    }
    // In a collapsed row this button may have been hidden with the rest before it came to the
    // front.
    _ammo_buttons.front()->Object().SetActive(true);
    if (!_next_ammo_visible) {
        return;
    }
    const Vec2 front = ammoButtonMarker->AnchoredPosition();
    Vec2 rest{front.x - FrontGapShare * ammoButtonMargin, front.y * RestHeightShare};
    for (AmmoButton* button : _ammo_buttons) {
        // Anchored places count from the parent, so a button from the rising marker or from a
        // crate changes over before it moves.
        if (button->Object().Parent() != buttonsParent) {
            button->Object().SetParent(buttonsParent);
        }
        MoveButton(*button, button == _ammo_buttons.front() ? front : rest, 0);
        // The front button uses up a step too. With the front place at x 0, a marker 200 wide and
        // a margin of 100, the rest begins at -32, so the second button stands at -232 and the
        // third at -432.
        rest.x -= ammoButtonMarker->Width() / 2 + ammoButtonMargin;
    }
    if (_selected_button) {
        _selected_button->Object().BringToFront();
    }
}

void AmmoPanel::MoveButton(AmmoButton& button, const Vec2& place, float delay) {
    // Only a move that really starts joins the sequence, so a button already in place does not
    // keep `IsTweening` true.
    if (const TweenHandle move = button.MoveTo(place, nextButtonMoveToPosTime); move.IsRunning()) {
        _ts->AddAt(delay, move.SetEase(nextButtonMoveToPosTweenType));
    }
}

// Neither steps an earlier selection down nor touches the level's slots, so it suits a row in
// which nothing is selected.
void AmmoPanel::SelectFirst() {
    if (_ammo_buttons.empty()) {
        return;
    }
    _selected_button = _ammo_buttons.front();
    _selected_button->SetState(ButtonState::Selected);
    _selected_button->Object().BringToFront();
}

void AmmoPanel::SelectAmmoButton(AmmoButton& button) {
    DeselectSelectedAmmo();
    _selected_button = button;
    button.SetState(ButtonState::Selected);
    const auto place = std::ranges::find(_ammo_buttons, &button, &Ref<AmmoButton>::Get);
    // A button outside the row is still marked as selected, but the row, the slots and the
    // projectile stay as they are.
    if (place == _ammo_buttons.end()) {
        return;
    }
    // A swap, not a shift: picking C in the row A, B, C gives C, B, A.
    std::iter_swap(place, _ammo_buttons.begin());
    button.Object().BringToFront();
    LevelAmmo().MoveToFront(button.AmmoSlot()->type);
    LevelAmmo().SelectFirst();
    if (Engine::weaponManager) {
        Engine::weaponManager->UpdateProjectile();
    }
}

void AmmoPanel::SwitchAmmo(AmmoButton& button) {
    // A button that is still rising, or that a crate presents, cannot be fired yet.
    if (IsTweening() || ButtonOf(*button.AmmoSlot()) != &button) {
        return;
    }
    SelectAmmoButton(button);
    UpdateButtonPositions();
}

void AmmoPanel::DeselectSelectedAmmo() {
    if (AmmoButton* selected = std::exchange(_selected_button, nullptr)) {
        selected->SetState(ButtonState::AtNext);
    }
}

void AmmoPanel::UpdateSelectedAmmo() {
    AmmoButton* selected = _selected_button;
    if (!selected || !selected->AmmoSlot()) {
        return;
    }
    // The badge leaves out the front slot, so a shot from there that does not empty it needs no
    // new badge text.
    if (selected->AmmoSlot()->count > 0) {
        selected->UpdateView();
        return;
    }
    // The row and the selection let go of the button before it returns to the pool, from which it
    // may be handed out again.
    std::erase_if(_ammo_buttons, [selected](const AmmoButton* button) { return button == selected; });
    _selected_button = nullptr;
    ObjectPool::Destroy(&selected->Object());
    SelectFirst();
    UpdateButtonPositions();
    UpdateAmmoCountText();
}

void AmmoPanel::UpdateAmmoCountText() {
    if (_next_ammo_visible) {
        ammoCount->SetActive(false);
        return;
    }
    const Ammo& ammo = LevelAmmo();
    // With 10 shots left in all and 3 in the front slot, the badge shows 7.
    const int rest = ammo.Slots().empty() ? 0 : ammo.CalcLeftAmmoCount() - ammo.Slots().front()->count;
    ammoCountText->SetText(Concat("<size=22>x</size>", rest));
    // A badge that is already showing only changes its number; the fade is for one that appears or
    // has nothing left to count.
    if (rest == 0 || !ammoCount->IsActiveSelf()) {
        UIUtils::TweenShowUI(*ammoCount, rest != 0, BadgeFadeSeconds, {.tc = &_tc});
    }
}

void AmmoPanel::SwitchNextAmmoVisibility() {
    if (IsTweening()) {
        return;
    }
    _next_ammo_visible = !_next_ammo_visible;
    // Starts at 1 because the front button stays visible in a collapsed row.
    for (std::size_t i = 1; i < _ammo_buttons.size(); ++i) {
        AmmoButton& button = *_ammo_buttons[i];
        UIUtils::TweenShowUI(button.Object(), _next_ammo_visible, ammoAlphaTweenTime, {.tc = &_tc});
        if (!_next_ammo_visible) {
            // With the default margin the second button leaves at once, the third after 0.25
            // seconds and the fourth after 0.5.
            MoveButton(button, ammoButtonMarker->AnchoredPosition(), static_cast<float>(i - 1) * delayMargin);
        }
    }
    // The flag has to be switched before this, since `UpdateButtonPositions` moves nothing while
    // the row is collapsed.
    if (_next_ammo_visible) {
        ShowEffects();
        UpdateButtonPositions();
    }
    UpdateAmmoCountText();
}

void AmmoPanel::ShowEffects() {
    for (AmmoButton* button : _ammo_buttons) {
        button->ShowEffects(true);
    }
}

void AmmoPanel::HideEffects() {
    for (AmmoButton* button : _ammo_buttons) {
        button->ShowEffects(false);
    }
}

// Polls until `SetBoostAmmo` has handed over a button. The earlier poll is cancelled first, so a
// repeated call does not leave two running.
void AmmoPanel::WaitForBoost() {
    CancelCall("CheckBoostAmmo");
    CallEvery("CheckBoostAmmo", 0, BoostPollSeconds, [this] { CheckBoostAmmo(); });
    _waiting_for_boost = true;
}

void AmmoPanel::SetBoostAmmo(AmmoButton* button) {
    _boost_ammo = button;
}

void AmmoPanel::CheckBoostAmmo() {
    if (!_boost_ammo || !Engine::Level()) {
        return;
    }
    CancelCall("CheckBoostAmmo");
    // Emptied as it is taken, so the same button cannot be taken in twice.
    TakeInBoost(*std::exchange(_boost_ammo, nullptr));
    UpdateButtonPositions();
    CallAfter("BoostSpawnCompleted", stayDelayAfterBoost, [this] {
        // Cleared before the event goes out, so that whoever handles it no longer finds the panel
        // waiting.
        _waiting_for_boost = false;
        if (Engine::gameEventManager) {
            Engine::gameEventManager->BoostSpawnCompleted();
        }
    });
}

void AmmoPanel::TakeInBoost(AmmoButton& boost) {
    const CardType type = boost.AmmoSlot()->type;
    AmmoButton* held = GetAmmoButtonByType(type);
    LevelAmmo().Add(type, 1);
    if (!held) {
        // From here the button shows the level's own slot, to which the shot was added just above.
        boost.SetSlot(LevelAmmo().GetSlot(type));
        _ammo_buttons.emplace_back(boost);
        SelectAmmoButton(boost);
        return;
    }
    ObjectPool::Destroy(&boost.Object());
    // With `Engine::VideoBoost` set, the present selection stays. A type that had no button is
    // selected either way.
    if (!Engine::VideoBoost) {
        SelectAmmoButton(*held);
    }
    held->UpdateView();
    held->Pulse();
}

AmmoButton* AmmoPanel::GetAmmoButtonByType(CardType type) const {
    const auto found =
        std::ranges::find(_ammo_buttons, type, [](const AmmoButton* button) { return button->AmmoSlot()->type; });
    return found != _ammo_buttons.end() ? found->Get() : nullptr;
}

// Compares the slot object and not its type, so a crate's button holding another slot of the same
// type does not match.
AmmoButton* AmmoPanel::ButtonOf(const AmmoSlot& slot) const {
    const auto found =
        std::ranges::find(_ammo_buttons, &slot, [](const AmmoButton* button) { return button->AmmoSlot().get(); });
    return found != _ammo_buttons.end() ? found->Get() : nullptr;
}

}  // namespace pelto
