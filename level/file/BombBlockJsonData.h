#pragma once

#include "level/file/CastleBlockJsonData.h"

namespace pelto {

class BombBlockCombined;

/// The settings of a `BombBlockCombined`. A bomb keeps its template's material and tone.
struct BombBoxJsonData : CastleBlockComJsonData {
    bool explodeImmediately = false;
    float explosionDelay = 1;
    float cameraShakeStrength = 1;
    float explosionRadius = 10;
    float explosionForce = 150;
    float epicenterDamage = 500;

    void Describe(Fields& fields);
    void Deserialize(BombBlockCombined& bomb) const;
};

struct BombBlockJsonData : BlockJsonData {
    BombBoxJsonData bombBlock;

    void Describe(Fields& fields);
    void Deserialize(SceneObject& object) const;
};

}  // namespace pelto
