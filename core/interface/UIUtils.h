#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Ui.h"

namespace pelto {

class TweenController;

/// How a subtree is faded: `UIUtils::TweenShowUI(panel, false, 0.5f, {.use_unscaled_time = true})`.
struct FadeOptions {
    TweenController* tc = nullptr;  ///< Is given every fade that starts.
    bool use_unscaled_time = false;
    bool ignore_skip_tag = false;
    bool dont_hide_parent = false;       ///< Hiding leaves the subtree active.
    bool tween_to_target_alpha = false;  ///< An image with `ImageTweenParams` goes to its own alpha instead.
    float delay = 0;                     ///< Seconds.
};

/// Fades the images, sprites and labels in the active part of a subtree together, and finds what lies under a finger.
/// A fade cancels every other animation of the objects that it touches, moves and scales too.
namespace UIUtils {

/// Objects with this tag are left out of fades.
inline constexpr std::string_view SkipTag = "SkipFromAlphaTween";

enum class ElementSearchType { OnObject, InParents, InChildren };

/// Activates and fades in, or fades out and then, on game time, deactivates.
void TweenShowUI(SceneObject& parent, bool show, float tween_time, const FadeOptions& options = {});
void TweenAlpha(SceneObject& parent, float alpha_to, float tween_time, const FadeOptions& options = {});
void TweenAlpha(SceneObject& parent, float alpha_from, float alpha_to, float tween_time,
                const FadeOptions& options = {});
void SetAlpha(SceneObject& parent, float alpha_to, bool ignore_skip_tag = false);

/// The topmost first.
inline std::vector<SceneObject*> GetElementsUnderPoint(const Vec2& point) {
    return Ui::Raycast(point);
}

template <class T>
T* GetElementUnderPoint(const Vec2& point, ElementSearchType search_type) {
    for (const SceneObject* hit : GetElementsUnderPoint(point)) {
        T* found = search_type == ElementSearchType::OnObject     ? hit->Get<T>()
                   : search_type == ElementSearchType::InParents  ? hit->FindAbove<T>()
                   : search_type == ElementSearchType::InChildren ? hit->Find<T>()
                                                                  : nullptr;
        if (found) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace UIUtils
}  // namespace pelto
