#pragma once

namespace pelto {

class Fields;

/// What a card's level does to its projectiles. The defaults change nothing.
struct DataProjectileUpgradeParams {
    float hitStrengthMultiplier = 1;
    int additionalSpawnCount = 0;  ///< Extra projectiles in a volley.
    float massMultiplier = 1;
    float HPMultiplier = 1;
    float lifetimeMultiplier = 1;
    float explosionForceMultiplier = 1;
    float radiusMultiplier = 1;
    float explosionDamageMultiplier = 1;

    void Copy(const DataProjectileUpgradeParams& other) { *this = other; }
    void Describe(Fields& fields);
};

}  // namespace pelto
