#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

class MeshRenderer;
class TweenController;
class UiRect;

namespace TweenUtils {

/// Fades every label of a subtree.
void TweenTMProAlpha(SceneObject& object, float from, float to, float tween_time, float delay = 0,
                     TweenController* tc = nullptr, bool include_inactive = false);
TweenHandle TweenMaterialColor(MeshRenderer& renderer, const Color& to_color, float time);
/// Jumps and comes down, squashing meanwhile. `on_complete` runs when the squash is at its deepest.
void JumpAnimation(UiRect& rect, float y_offset, const Vec3& squash_scale, float jump_time, float squash_time,
                   Action on_complete = {});

}  // namespace TweenUtils
}  // namespace pelto
