#pragma once

#include <string>

#include "platform/animation/Tween.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"

namespace pelto {

class Label;
class UiRect;

/// Moves a panel between an up and a down position. A request that cannot be met at once is dropped, so callers either
/// force it or ask again. Keep the target itself free of images and labels: a fade stops the moves of what it fades.
class SlidingPanel final : public Component {
public:
    float slideDistance = 100;   ///< Canvas units. Negative suits a panel that hides above the screen.
    float tweenTimeUp = 0.5f;    ///< Seconds.
    float tweenTimeDown = 0.5f;  ///< Seconds.
    Ref<SceneObject> target;
    bool upIsDefault = false;     ///< The template shows the up position.
    bool tweenTextAlpha = false;  ///< Its text fades as it slides.

    void Describe(Fields& fields) override;

    void Init();
    void SlideUp();
    /// `force` cuts a running slide short.
    void SlideDown(bool immediately = false, bool force = false);
    /// A slide that is cut short still reports its completion.
    void CancelCurrentTweens();
    void SetText(std::string value);
    void SetOnCompleteUp(Action action) { _on_complete_up = std::move(action); }
    void SetOnCompleteDown(Action action) { _on_complete_down = std::move(action); }

    bool IsUp() const { return IsAt(_y); }
    bool IsDown() const { return IsAt(_y_down); }
    bool IsTweening() const;
    bool IsSlidingDown() const { return _slide.IsRunning() && _heading_down; }
    bool SlidingLocked() const { return _sliding_locked; }
    void SetSlidingLocked(bool locked) { _sliding_locked = locked; }

private:
    bool IsAt(float y) const;
    bool CanSlideTo(float y) const;
    void FadeText(float alpha, float seconds);

    float _y = 0;
    float _y_down = 0;
    float _default_alpha = 1;
    Ref<Label> text;
    Ref<UiRect> rt;
    TweenHandle _slide;
    bool _heading_down = false;
    Action _on_complete_up;
    Action _on_complete_down;
    bool _sliding_locked = false;
};

}  // namespace pelto
