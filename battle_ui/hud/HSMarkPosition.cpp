/*
 * Places the mark by linear interpolation, so ends at 0 and 200 with a `q` of 0.25 give an x of
 * 50. The object is switched off if `q` lies within 0.01 of zero or x passes `maxRightX`.
 */
#include "battle_ui/hud/HSMarkPosition.h"

#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

constexpr float SmallestMark = 0.01f;

}  // namespace

void HSMarkPosition::Describe(Fields& fields) {
    fields("leftX", leftX);
    fields("rightX", rightX);
    fields("maxRightX", maxRightX);
}

void HSMarkPosition::SetMark(float q) {
    const float x = leftX + (rightX - leftX) * q;
    if (std::abs(q) < SmallestMark || x > maxRightX) {
        Object().SetActive(false);
    }
    Get<UiRect>()->SetAnchoredX(x);
}

}  // namespace pelto
