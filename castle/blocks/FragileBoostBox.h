#pragma once

#include "castle/blocks/CastleBlock.h"

namespace pelto {

enum class CardType;

/// The crate that spins down in front of the camera, bursts, and hands the player one shot of special ammunition.
class FragileBoostBox final : public CastleBlock {
public:
    Ref<SceneObject>
        chunksPrefab;  ///< Holds the pieces, inactive. Made from the prototype's chunk set when there is one.
    float explosionForce = 8000;
    float explosionRadius = 10;
    float rotationSpeed = 10;  ///< Degrees a second, at present.
    float fadingSpeed = 1;     ///< Share of the spin lost in a second.
    float minSpeed = 10;       ///< Degrees a second at which it starts looking for a face to stop on.
    float finalDelay = 1;      ///< Seconds from the stop to the burst.
    Template ammoButtonPrefab;
    bool spawn_simple_ammo = false;  ///< Gives extra ordinary ammunition instead of a boost.
    SoundClip crush_sound;
    SoundClip spin_sound;
    SoundClip boost_obtained_sound;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void Init(bool skipSettleStep = false) override;
    void Crush() override;

    void SetSpawnOverride(CardType type);

private:
    void BurstIntoPieces();
    CardType DrawType() const;
    void SpawnBoost();
    void InitSpawnedChunk(CastleBlock& piece);

    bool _override_spawn = false;
    CardType _spawn_type_override{};
    bool _at_position = false;
    bool _initialized = false;
};

}  // namespace pelto
