#pragma once

#include "platform/ui/UiRect.h"

namespace pelto::RectTransformUtils {

/// The anchored position that would put `to` over `from`, centre on centre. It takes `to` to be unscaled.
inline Vec2 SwitchToRectTransform(const UiRect& from, const UiRect& to) {
    const Vec3 center = from.Object().ToWorld({from.LocalRect().Center(), 0});
    return to.AnchoredPosition() + Vec2(to.Object().ToLocal(center)) - to.LocalRect().Center();
}

}  // namespace pelto::RectTransformUtils
