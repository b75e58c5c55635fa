#pragma once

#include <memory>
#include <vector>

#include "core/data/AmmoSlot.h"
#include "core/tweens/TweenController.h"
#include "platform/animation/Ease.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace pelto {

class AmmoButton;
class Label;
class SlidingPanel;
class TweenSequence;
class UiRect;

/// The row of ammunition buttons, in the order of the level's slots: the selected one in front, the rest to its left.
/// Its object also carries a `SlidingPanel` and a `TweenSequence`.
class AmmoPanel final : public Component {
public:
    float nextButtonMoveUpTime = 0.5f;  ///< Seconds in which a new button rises.
    Ease nextButtonMoveUpTweenType = Ease::Linear;
    float nextButtonMoveToPosTime = 0.5f;  ///< Seconds of a move within the row.
    Ease nextButtonMoveToPosTweenType = Ease::Linear;
    Ref<UiRect> nextAmmoMarker;        ///< Parent of the rising button.
    Ref<UiRect> nextAmmoIconPosition;  ///< Where that ends.
    Ref<SceneObject> ammoCount;        ///< The badge that stands for the rest of a collapsed row.
    Ref<Label> ammoCountText;
    Ref<SceneObject> buttonsParent;
    Template ammoButtonTemplate;
    Ref<UiRect> ammoButtonMarker;  ///< The front place. A step of the row is half its width and the margin.
    float ammoButtonMargin = 100;
    Ref<SlidingPanel> sliding;         ///< Found by `Init`.
    float stayDelayAfterBoost = 0.8f;  ///< Seconds from a boost's arrival until the battle goes on.
    float delayMargin = 0.25f;         ///< Seconds between buttons as the row collapses.
    float ammoAlphaTweenTime = 0.25f;  ///< Seconds in which they fade.

    /// The queue of the battle being played; null when there is none.
    static AmmoPanel* Current();
    /// Null when the pool has no button to give.
    static AmmoButton* CreateAmmoButton(const Template& prefab, std::shared_ptr<AmmoSlot> slot);

    void Describe(Fields& fields) override;

    void Init();
    /// Runs when the row holds a button for every slot.
    void SetOnFilled(Action on_filled) { _on_filled = std::move(on_filled); }
    /// Raises the missing buttons one after another.
    void Fill();
    void SlideUp();
    void SlideDown(bool immediately = false, bool force = false);

    /// Ignored while the row moves.
    void SwitchAmmo(AmmoButton& button);
    /// After a shot has been spent.
    void UpdateSelectedAmmo();
    void SelectAmmoButton(AmmoButton& button);
    void SelectFirst();
    void DeselectSelectedAmmo();
    void UpdateButtonPositions();
    void UpdateAmmoCountText();
    /// Collapses the row to the selected button, or expands it again.
    void SwitchNextAmmoVisibility();
    void ShowEffects();
    void HideEffects();

    void WaitForBoost();
    void SetBoostAmmo(AmmoButton* button);
    void CheckBoostAmmo();

    AmmoButton* GetAmmoButtonByType(CardType type) const;
    std::vector<Ref<AmmoButton>>& AmmoButtons() { return _ammo_buttons; }
    AmmoButton* SelectedButton() const { return _selected_button; }
    bool NextAmmoVisible() const { return _next_ammo_visible; }
    bool IsWaitingForBoost() const { return _waiting_for_boost; }
    bool IsTweening() const;
    /// A crate is delivering, and taps are to be ignored.
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled) { _disabled = disabled; }

private:
    void AdmitNextButton();
    void CreateNextButton();
    void MoveButton(AmmoButton& button, const Vec2& place, float delay);
    AmmoButton* ButtonOf(const AmmoSlot& slot) const;
    void TakeInBoost(AmmoButton& boost);

    Ref<AmmoButton> _selected_button;
    Ref<TweenSequence> _ts;
    TweenController _tc;
    std::vector<Ref<AmmoButton>> _ammo_buttons;
    Ref<AmmoButton> _next_button;
    Action _on_filled;
    Ref<AmmoButton> _boost_ammo;
    bool _waiting_for_boost = false;
    bool _next_ammo_visible = true;
    bool _disabled = false;
};

}  // namespace pelto
