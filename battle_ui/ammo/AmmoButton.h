#pragma once

#include <memory>

#include "core/data/AmmoSlot.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace pelto {

class AmmoIcons;
class Card;
class Image;
class ImageHighlighter;
class Label;

/// One slot of ammunition on screen: its icon and how many shots it holds. The slot is shared with the level.
class AmmoButton final : public Component {
public:
    enum class ButtonState { GoingToNext, AtNext, Selected, Preview };

    Ref<Image> icon;
    Ref<AmmoIcons> ammoIcons;
    Ref<SceneObject> fire;
    Ref<Label> countText;
    Ref<SceneObject> levelCircle;
    Ref<SceneObject> countCircle;
    Ref<ImageHighlighter> highlight;
    Ref<SceneObject> bgParchment;  ///< Sets off a button that a crate presents.
    float next_scale = 0.5f;
    float ammo_scale = 0.7f;
    float preview_scale = 1.4f;

    void Describe(Fields& fields) override;

    void Init(std::shared_ptr<pelto::AmmoSlot> slot);
    void SetSlot(std::shared_ptr<pelto::AmmoSlot> slot);
    void SetState(ButtonState state);
    void UpdateView();
    void SetOnFire(bool f);
    /// The flames of an inferno and the gleam of a boost.
    void ShowEffects(bool show);
    /// Swells for a moment, to show that it has gained a shot.
    void Pulse();
    /// Replaces any earlier move. Nothing starts when it is already there.
    TweenHandle MoveTo(const Vec2& place, float seconds);

    const std::shared_ptr<pelto::AmmoSlot>& AmmoSlot() const { return _ammo_slot; }
    pelto::Card* Card() const;
    ButtonState State() const { return _state; }

private:
    bool IsBoost() const;
    float StateScale() const;

    ButtonState _state = ButtonState::GoingToNext;
    std::shared_ptr<pelto::AmmoSlot> _ammo_slot;
    TweenHandle _move;
};

}  // namespace pelto
