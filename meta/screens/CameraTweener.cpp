/*
 * Moves and turns an object to match another, with the same time and easing for both.
 */
#include "meta/screens/CameraTweener.h"

namespace pelto {

void CameraTweener::TweenTo(SceneObject& to, float time, Action on_complete) {
    // A repeated call for the target already being approached keeps the running tween and drops
    // the new on_complete.
    if (IsTweening() && to_ == &to) {
        return;
    }
    CancelTween();
    to_ = to;
    _tween_id = Tween::Move(Object(), to.Position(), time).SetEase(Ease::OutCubic).OnComplete(std::move(on_complete));
    Tween::Rotate(Object(), to.Rotation(), time).SetEase(Ease::OutCubic);
}

}  // namespace pelto
