/*
 * Declares the defeat panel, which adds a level title, a stamped seal and retry and close buttons
 * to the shared rating controls.
 */
#pragma once

#include "battle_ui/results/LevelRatingPanel.h"
#include "platform/scene/Ref.h"

namespace pelto {

class Fields;
class Handlers;
class Label;
class SceneObject;

/// The panel of a defeat.
class RetryPanel final : public LevelRatingPanel {
public:
    Ref<Label> titleText;
    Ref<SceneObject> seal;
    // Also sets when the impact sounds and when the title disappears.
    float sealAppearDelay = 1;  ///< Seconds.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnCreate() override;
    void OnStart() override;

    void LikeLevelTapped();
    void DislikeLevelTapped();
    void OnRetryTapped();
    void OnCloseTapped();
};

}  // namespace pelto
