/*
 * Ties the upgrade parameters to their keys; all are factors with a neutral value of 1, except
 * `additionalSpawnCount`, which is an amount to add and so is neutral at 0.
 */
#include "core/data/info/DataProjectileUpgradeParams.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataProjectileUpgradeParams::Describe(Fields& fields) {
    fields("hitStrengthMultiplier", hitStrengthMultiplier);
    fields("additionalSpawnCount", additionalSpawnCount);
    fields("massMultiplier", massMultiplier);
    fields("HPMultiplier", HPMultiplier);
    fields("lifetimeMultiplier", lifetimeMultiplier);
    fields("explosionForceMultiplier", explosionForceMultiplier);
    fields("radiusMultiplier", radiusMultiplier);
    fields("explosionDamageMultiplier", explosionDamageMultiplier);
}

}  // namespace pelto
