/*
 * Replaces the running animation with one that starts from the driven colour's present value.
 */
#include "core/interface/ColorTweener.h"

namespace pelto {

void ColorTweener::TweenToColor(const Color& color, float time, int loops) {
    const Color* from = DrivenColor();
    if (!from || (IsTweening() && color == _to_color)) {
        return;
    }
    Halt();
    _to_color = color;
    _tween = Tween::Value(*this, *from, color, time, [this](const Color& value) {
        // Asked for at every step, as the object may have lost what it colours.
        if (Color* driven = DrivenColor()) {
            *driven = value;
        }
    });
    if (loops != 0) {
        _tween.SetPingPong(loops);
    }
}

}  // namespace pelto
