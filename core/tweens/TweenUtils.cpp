/*
 * Builds tweens that fade labels, recolor a material and make a rectangle jump. The value tweens
 * take as owner the component that their callback writes to. `JumpAnimation` runs two independent
 * chains, one for height and one for scale, each starting its way back from the completion of its
 * first half.
 */
#include "core/tweens/TweenUtils.h"

#include "core/tweens/TweenController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace pelto::TweenUtils {
namespace {

TweenHandle Hop(UiRect& rect, float from, float to, float seconds) {
    return Tween::Value(rect, from, to, seconds, [&rect](float y) { rect.SetAnchoredY(y); }).SetEase(Ease::OutQuad);
}

}  // namespace

void TweenTMProAlpha(SceneObject& object, float from, float to, float tween_time, float delay, TweenController* tc,
                     bool include_inactive) {
    for (Label* label : object.FindAll<Label>(include_inactive ? Search::All : Search::Active)) {
        const TweenHandle fade =
            Tween::Value(*label, from, to, tween_time, [label](float alpha) { label->SetAlpha(alpha); });
        fade.SetDelay(delay);
        if (tc) {
            tc->New(fade);
        }
    }
}

TweenHandle TweenMaterialColor(MeshRenderer& renderer, const Color& to_color, float time) {
    return Tween::Value(renderer, renderer.OwnMaterial().color, to_color, time,
                        [&renderer](const Color& color) { renderer.OwnMaterial().color = color; });
}

// With a `jump_time` of 0.4 and a `squash_time` of 0.1, the way up ends at 0.4 seconds and the way
// down at 0.8. The squash starts at 0.42, just after the top, and is deepest at 0.52, when
// `on_complete` runs.
void JumpAnimation(UiRect& rect, float y_offset, const Vec3& squash_scale, float jump_time, float squash_time,
                   Action on_complete) {
    constexpr float SquashDelayInJumps = 1.05f;
    // Place and scale are read before anything moves, as both chains return to them. A call in
    // mid-jump would take the raised place as the one to rest at.
    const float restY = rect.AnchoredPosition().y;
    const Vec3 restScale = rect.Object().LocalScale();
    Hop(rect, restY, restY + y_offset, jump_time).OnComplete(rect, [=, &rect] {
        Hop(rect, restY + y_offset, restY, jump_time);
    });
    Tween::Scale(rect.Object(), restScale * squash_scale, squash_time)
        .SetDelay(jump_time * SquashDelayInJumps)
        .OnComplete(rect, [=, &rect] {
            Tween::Scale(rect.Object(), restScale, squash_time);
            on_complete();
        });
}

}  // namespace pelto::TweenUtils
