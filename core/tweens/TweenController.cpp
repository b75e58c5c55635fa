/*
 * Drops ended tweens as new ones come in, except during `CompleteAllImmediately`, where erasing
 * would shift the loop's indices.
 */
#include "core/tweens/TweenController.h"

namespace pelto {

TweenHandle TweenController::New(TweenHandle tween) {
    // Some owners never clear their list.
    if (!_completing) {
        std::erase_if(_ds, std::not_fn(&TweenHandle::IsRunning));
    }
    return _ds.emplace_back(tween);
}

void TweenController::SpeedUpAll(float mul) {
    for (const TweenHandle& tween : _ds) {
        tween.SetDuration(tween.Duration() / mul);
    }
}

void TweenController::CompleteAllImmediately() {
    _completing = true;
    // By index, because a callback that calls `New` can reallocate the list.
    for (std::size_t i = 0; i < _ds.size(); ++i) {
        std::exchange(_ds[i], {}).Finish();
    }
    _completing = false;
    Clear();
}

}  // namespace pelto
