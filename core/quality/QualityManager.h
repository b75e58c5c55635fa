#pragma once

namespace pelto {

/// Applies the player's graphics settings.
class QualityManager {
public:
    QualityManager() = delete;

    /// A negative level means the highest. The frame rate is brought up to date as well.
    static void SetQualityLevel(int level, bool report_to_analytics);
    /// 60 frames a second, unless the player has asked for 30 or chosen less than the highest quality.
    static void UpdateFramerate();
};

}  // namespace pelto
