/*
 * Holds the two stripes and their timing, and runs ResetStripes on creation so that they start
 * collapsed and transparent, whatever the template shows.
 */
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace pelto {

/// The letterbox stripes that frame a shot.
class BlackStripesController final : public Component {
public:
    Ref<SceneObject> upStripe;
    Ref<SceneObject> downStripe;
    float tweenTime = 0.5f;  ///< Seconds.
    float alpha = 1;         ///< When shown.

    void Describe(Fields& fields) override;
    void OnCreate() override { ResetStripes(); }

    void ResetStripes();
    void TweenStripes();
    void TweenStripesBack();
    void CancelTweening();
    void SetStripesAlpha(float value);

private:
    // Callers dereference both, so upStripe and downStripe must be set before OnCreate.
    std::array<SceneObject*, 2> Stripes() const { return {upStripe, downStripe}; }
    void TweenTo(float height, float opacity);
};

}  // namespace pelto
