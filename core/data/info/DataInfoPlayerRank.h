#pragma once

#include <string>
#include <vector>

namespace pelto {

class Fields;

/// The ladder of player ranks, and what earns experience.
struct DataInfoPlayerRank {
    struct XPLevel {
        int thresholdXP = 0;  ///< Experience at which this rank is left.
        std::string title;
        float scoreMult = 1;  ///< Multiplies every score earned at this rank.
        float goldMult = 1;   ///< Shown by the level-up panel.

        void Describe(Fields& fields);
    };

    std::vector<XPLevel> levels;
    int xpPerWonLevel = 0;
    int xpPerFailedLevel = 0;
    int xpMultPerCardUpgrade = 0;
    float xpCompletedLevelMult = 0;  ///< Share of the experience that a level already won still gives.
    float xpLeveNumberMult = 0;      ///< Weight of a level's number in its experience.

    void Describe(Fields& fields);
};

}  // namespace pelto
