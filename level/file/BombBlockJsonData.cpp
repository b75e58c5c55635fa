/*
 * Pairs the fields of bomb records with their keys in the level file.
 */
#include "level/file/BombBlockJsonData.h"

namespace pelto {

void BombBoxJsonData::Describe(Fields& fields) {
    // The same Fields goes to the base, so its keys lie beside the bomb's own, not nested.
    CastleBlockComJsonData::Describe(fields);
    fields("explodeImmediately", explodeImmediately);
    fields("explosionDelay", explosionDelay);
    fields("cameraShakeStrength", cameraShakeStrength);
    fields("explosionRadius", explosionRadius);
    fields("explosionForce", explosionForce);
    fields("epicenterDamage", epicenterDamage);
}

void BombBlockJsonData::Describe(Fields& fields) {
    BlockJsonData::Describe(fields);
    fields("bombBlock", bombBlock);
}

}  // namespace pelto
