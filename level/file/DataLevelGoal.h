#pragma once

#include <string>
#include <string_view>

namespace pelto {

class Fields;

enum class DataMedalType { Golden, Ruby };

/// One goal of a level: required to win it, or worth a medal.
struct DataLevelGoal {
    enum class Type {
        CrushById,
        DontCrushById,
        AchieveDestroyRate,
        AchieveScore,
        UseNShots,
        CrushAllUnits,
        DirectHitById
    };

    /// Stands for `targetValue` in `text`.
    static constexpr std::string_view X = "[x]";

    Type type = Type::CrushById;
    DataMedalType medalType = DataMedalType::Golden;  ///< Only part of the format.
    std::string text;
    bool required = false;
    std::string targetId;  ///< Compared without regard to case.
    float targetValue = 0;
    int goalId = 0;  ///< Medals are saved under it.

    void Describe(Fields& fields);
    /// It must be met to win. A required goal not to crush something can only be lost.
    bool CountsTowardsVictory() const { return required && type != Type::DontCrushById; }
};

}  // namespace pelto
