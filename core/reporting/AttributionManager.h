#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace pelto {

/// Starts the install-attribution service and tells it of the player's milestones. It lives on the managers object. The
/// service's two keys come from the settings.
class AttributionManager final : public Component {
public:
    std::string applicationId = "com.tallowmere.Peltoquest";
    std::string conversionDataLabel = "StartUp";

    void Describe(Fields& fields) override;
    void OnCreate() override;

    static void LevelAchieved(int levelNumber, int score);
    /// Reports the time played so far, rather than the score.
    static void SpecialLevelAchieved(int levelNumber, int score);
};

}  // namespace pelto
