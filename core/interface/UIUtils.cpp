/*
 * Fades the tinted elements of a subtree, each in a tween of its own that starts from the alpha it
 * has now. TweenShowUI switches the parent on before fading in, and after fading out switches it
 * off through a delayed call kept in a shared list, so that a later show or hide of the same
 * parent can cancel it. Direct TweenAlpha calls do not touch that list.
 */
#include "core/interface/UIUtils.h"

#include "core/interface/ImageTweenParams.h"
#include "core/tweens/TweenController.h"
#include "platform/animation/Tween.h"
#include "platform/base/Resettable.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace pelto::UIUtils {
namespace {

/// A faded subtree's coming deactivation.
struct PendingHide {
    Ref<SceneObject> parent;
    TweenHandle call;
};

Resettable<std::vector<PendingHide>> pendingHides;

struct Element {
    Component& component;
    ITinted& tinted;
};

/// Everything flat that has a colour.
std::vector<Element> ElementsOf(const SceneObject& parent, bool ignore_skip_tag) {
    std::vector<Element> elements;
    for (Component* component : parent.FindAll<Component>()) {
        auto* tinted = dynamic_cast<ITinted*>(component);
        if (tinted && !dynamic_cast<MeshRenderer*>(component) &&
            (ignore_skip_tag || !component->Object().HasTag(SkipTag))) {
            elements.push_back({*component, *tinted});
        }
    }
    return elements;
}

// The element's own target replaces alpha_to whatever its value, 0 included, but only for an Image
// and only when the option asks for it.
float TargetAlpha(const Component& component, float alpha_to, const FadeOptions& options) {
    const ImageTweenParams* params = component.Get<ImageTweenParams>();
    return options.tween_to_target_alpha && params && dynamic_cast<const Image*>(&component) ? params->targetAlpha
                                                                                             : alpha_to;
}

void CancelPendingHide(const SceneObject& parent) {
    for (const PendingHide& hide : *pendingHides) {
        if (hide.parent == &parent) {
            hide.call.Cancel();
        }
    }
    // Drops the calls just cancelled along with those of other parents that have already run.
    std::erase_if(*pendingHides, [](const PendingHide& hide) { return !hide.call.IsRunning(); });
}

}  // namespace

void TweenShowUI(SceneObject& parent, bool show, float tween_time, const FadeOptions& options) {
    CancelPendingHide(parent);
    if (show) {
        // Needed before the fade, since the search for elements covers only active objects.
        parent.SetActive(true);
    }
    TweenAlpha(parent, show ? 1 : 0, tween_time, options);
    if (!show && !options.dont_hide_parent) {
        // Scheduled after TweenAlpha, whose CancelAll could cancel it when the parent itself is
        // tinted. With a delay of 0.5 and a fade of 0.3 seconds the parent goes off after 0.8.
        pendingHides->push_back(
            {parent, Tween::After(parent, tween_time, [&parent] { parent.SetActive(false); }).SetDelay(options.delay)});
    }
}

void TweenAlpha(SceneObject& parent, float alpha_to, float tween_time, const FadeOptions& options) {
    const std::vector<Element> elements = ElementsOf(parent, options.ignore_skip_tag);
    // All first, or the second element of an object would cancel the fade of the first.
    for (const Element& element : elements) {
        Tween::CancelAll(element.component.Object());
    }
    for (const Element& element : elements) {
        const float target = TargetAlpha(element.component, alpha_to, options);
        const TweenHandle fade = Tween::Value(element.component, element.tinted.Alpha(), target, tween_time,
                                              [&tinted = element.tinted](float alpha) { tinted.SetAlpha(alpha); });
        fade.SetRealTime(options.use_unscaled_time).SetDelay(options.delay);
        if (options.tc) {
            options.tc->New(fade);
        }
    }
}

void TweenAlpha(SceneObject& parent, float alpha_from, float alpha_to, float tween_time, const FadeOptions& options) {
    // Set at once, so the elements already show alpha_from during the delay, and the fade reads it
    // as its start.
    SetAlpha(parent, alpha_from, options.ignore_skip_tag);
    TweenAlpha(parent, alpha_to, tween_time, options);
}

void SetAlpha(SceneObject& parent, float alpha_to, bool ignore_skip_tag) {
    for (const Element& element : ElementsOf(parent, ignore_skip_tag)) {
        element.tinted.SetAlpha(alpha_to);
    }
}

}  // namespace pelto::UIUtils
