#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Tells when the castle has come to rest, from the highest speed that its blocks reported in the current second. The
/// second is of real time, so that neither a pause nor the speed-up changes it.
class SceneVelocity final : public Component {
public:
    static constexpr float SteadySceneVelocity = 0.5f;  ///< Units a second.

    void OnCreate() override;
    void OnUpdate() override;

    void Log(float speed) { maxVelocity = std::max(maxVelocity, speed); }
    /// Starts a new window.
    void Reset();
    /// The window is old enough for every block to have reported.
    bool CanReadVelocity() const;
    /// Huge while the window cannot be read.
    float AdjustedMaxVelocity() const;
    bool IsSteady() const { return AdjustedMaxVelocity() < SteadySceneVelocity; }

private:
    static constexpr float currentTimeSpan = 1;      ///< Seconds that a window lasts.
    static constexpr float criticalTimeSpan = 0.4f;  ///< Seconds before it can be read.

    float lastSaveTimeScene = 0;
    float maxVelocity = 0;
};

}  // namespace pelto
