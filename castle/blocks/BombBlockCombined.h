#pragma once

#include "castle/blocks/FragileBlockCombined.h"

namespace pelto {

/// A powder keg: crushing it lights its fuse, and its blast may light the next one's.
class BombBlockCombined : public FragileBlockCombined {
public:
    bool explodeImmediately = false;
    float explosionDelay = 1;  ///< Seconds of fuse.
    float cameraShakeStrength = 1;
    float explosionRadius = 10;
    float explosionForce = 150;
    float epicenterDamage = 500;
    Template explosionEffect;
    float tween_time = 0.2f;                ///< Seconds for the lit keg's glow to swell or fade.
    float chunk_explosion_force_mult = 25;  ///< Speed of a chunk for each unit that it lies from the centre.
    Ref<SceneObject> fuseSparks;            ///< Switched on while the fuse burns.

    /// Bombs that are lit or exploding. The battle waits for them.
    static int ActiveCount();
    static bool BombIsActive() { return ActiveCount() > 0; }
    static void ResetActiveCount();

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Crush() override;
    void DestroyBlock() override;
    void InitChunk(CastleBlock& chunk) override;

    virtual void LightFuse();
    virtual void Explode();
    bool IsExplodeScheduled() const { return _explode_scheduled; }

private:
    void Blast(const Vec3& center);
    void PutOutFuse();

    bool _explode_scheduled = false;
    bool _counted = false;
};

}  // namespace pelto
