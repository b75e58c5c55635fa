#pragma once

#include <string>
#include <vector>

#include "core/data/CardType.h"
#include "core/data/info/DataProjectileUpgradeParams.h"

namespace pelto {

/// One step from a card level to the next.
struct DataUpgradeLevel {
    int count = 0;  ///< Blueprints that the step takes.
    int cost = 0;
    bool hardCurrency = false;                  ///< The cost is in gems rather than coins.
    DataProjectileUpgradeParams upgradeParams;  ///< In force once the step is taken.

    void Describe(Fields& fields);
};

/// The description of one kind of ammunition, and how it can be upgraded.
struct DataInfoCard {
    CardType type = CardType::Stone;
    std::string title;
    std::string info;
    float defaultProbability = 0.5f;  ///< Only part of the format.
    int maxLevel = 0;
    bool boost = false;                      ///< Comes in boost crates, and is not on the upgrades page.
    std::vector<DataUpgradeLevel> upgrades;  ///< Entry k leads from level k + 1 to level k + 2.

    void Describe(Fields& fields);
};

}  // namespace pelto
