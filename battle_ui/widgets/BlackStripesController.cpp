/*
 * Opens and closes two stripes by tweening their vertical scale and opacity together. TweenStripes
 * starts from fully collapsed, while TweenStripesBack starts from whatever height the stripes have
 * reached. Both cancel running tweens first, so that no two tweens pull at one stripe.
 */
#include "battle_ui/widgets/BlackStripesController.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"

namespace pelto {

void BlackStripesController::Describe(Fields& fields) {
    fields("upStripe", upStripe);
    fields("downStripe", downStripe);
    fields("tweenTime", tweenTime);
    fields("alpha", alpha);
}

void BlackStripesController::ResetStripes() {
    CancelTweening();
    SetStripesAlpha(0);
    for (SceneObject* stripe : Stripes()) {
        // Zero height collapses the stripe; width and depth keep their full scale.
        stripe->SetLocalScale({1, 0, 1});
    }
}

void BlackStripesController::TweenStripes() {
    // The blast of a boost switches the stripes off, but only for its own shot.
    Object().SetActive(true);
    ResetStripes();
    for (SceneObject* stripe : Stripes()) {
        stripe->SetActive(true);
    }
    TweenTo(1, alpha);
}

void BlackStripesController::TweenStripesBack() {
    CancelTweening();
    // The stripes stay active afterwards, at zero height and opacity, ready for the next
    // TweenStripes.
    TweenTo(0, 0);
}

void BlackStripesController::CancelTweening() {
    for (const SceneObject* stripe : Stripes()) {
        Tween::CancelAll(*stripe);
    }
}

void BlackStripesController::SetStripesAlpha(float value) {
    for (const SceneObject* stripe : Stripes()) {
        stripe->Get<Image>()->SetAlpha(value);
    }
}

void BlackStripesController::TweenTo(float height, float opacity) {
    for (SceneObject* stripe : Stripes()) {
        Tween::Scale(*stripe, {1, height, 1}, tweenTime);
        Tween::Alpha(*stripe, opacity, tweenTime);
    }
}

}  // namespace pelto
