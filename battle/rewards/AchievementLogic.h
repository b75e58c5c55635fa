#pragma once

#include <map>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/services/PlayerServices.h"

namespace pelto {

/// Turns the player's statistics into achievement progress for the game services, and notes in the save which
/// achievements are complete. Their titles and steps are in the "GameServices" resource.
class AchievementLogic : public Entity {
public:
    static constexpr const char* IdPrefix = "com.tallowmere.pelto.";

    /// Asks which achievements the services already hold as completed. Until they answer, all are reported.
    void LoadAchievements();

    /// Checks every achievement against its statistic, as after each level.
    void CheckAll();
    void CheckAchievement(const std::string& id, int count);
    void ReportAchievement(const std::string& id, int count);

private:
    std::map<std::string, PlayerServices::Achievement> _achievements_dict;
    bool _subscribed = false;  ///< Not used: the services answer each load without a subscription.
};

}  // namespace pelto
