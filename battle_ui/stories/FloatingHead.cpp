/*
 * Bobs `target` up and down while this component is enabled, towards a height taken from this
 * object's own rect plus `y_offset`.
 */
#include "battle_ui/stories/FloatingHead.h"

#include "platform/animation/Tween.h"
#include "platform/ui/UiRect.h"

namespace pelto {

void FloatingHead::Describe(Fields& fields) {
    fields("target", target);
    fields("y_offset", y_offset);
    fields("up_time", up_time);
}

void FloatingHead::OnEnable() {
    // Keeps an earlier tween from pulling at the target too.
    Tween::CancelAll(*target);
    Tween::MoveLocalAxis(*target, 1, Get<UiRect>()->AnchoredPosition().y + y_offset, up_time)
        .SetEase(Ease::InOutSine)
        .SetPingPong();
}

void FloatingHead::OnDisable() {
    if (target) {
        Tween::CancelAll(*target);
    }
}

}  // namespace pelto
