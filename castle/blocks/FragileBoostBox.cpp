#include "castle/blocks/FragileBoostBox.h"

#include "castle/blocks/BlockPrototype.h"
#include "castle/chunks/Chunk.h"
#include "castle/chunks/ChunkCutter.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {
namespace {

constexpr float QuarterTurn = 90;
constexpr float StopWindow = 10;  ///< Degrees past facing the player within which the crate may stop.
constexpr float PieceMass = 1;
constexpr float PieceSeconds = 1.5f;

}  // namespace

void FragileBoostBox::Describe(Fields& fields) {
    CastleBlock::Describe(fields);
    fields("chunksPrefab", chunksPrefab);
    fields("explosionForce", explosionForce);
    fields("explosionRadius", explosionRadius);
    fields("rotationSpeed", rotationSpeed);
    fields("fadingSpeed", fadingSpeed);
    fields("minSpeed", minSpeed);
    fields("finalDelay", finalDelay);
    fields("ammoButtonPrefab", ammoButtonPrefab);
    fields("spawn_simple_ammo", spawn_simple_ammo);
    fields("crush_sound", crush_sound);
    fields("spin_sound", spin_sound);
    fields("boost_obtained_sound", boost_obtained_sound);
}

void FragileBoostBox::SetSpawnOverride(CardType type) {
    _override_spawn = true;
    _spawn_type_override = type;
}

void FragileBoostBox::Init(bool) {
    if (std::exchange(_initialized, true)) {
        return;
    }
    CastleBlock::Init(true);
    SetVolumeAndMass();
    kinematic = true;
    SoundManager::PlayOneShot(spin_sound);

    const auto* prototype = Get<BlockPrototype>();
    if (SceneObject* set = prototype ? ObjectPool::Create(prototype->chunks) : nullptr) {
        ChunkCutter::FitSetTo(*set, *this);
        set->SetActive(false);
        set->SetParent(&Object(), Keep::Local);
        set->SetLocalPosition({});
        set->SetLocalRotation({});
        set->SetLocalScale(1);
        chunksPrefab = set;
    }
}

void FragileBoostBox::OnUpdate() {
    if (!_initialized || _at_position) {
        return;
    }
    // At a low frame rate the crate could step over the usual window on every turn.
    const float window = std::max(StopWindow, rotationSpeed * Clock::Delta());
    if (rotationSpeed > minSpeed) {
        rotationSpeed = Lerp(rotationSpeed, 0.0f, Clock::Delta() * fadingSpeed);
    } else if (rotationSpeed <= 0 || std::fmod(ToEuler(Object().LocalRotation()).y, QuarterTurn) < window) {
        _at_position = true;
        Tween::After(*this, finalDelay, [this] { Crush(); });
        return;
    }
    Object().SetRotation(AngleAxis(rotationSpeed * Clock::Delta(), Axis::Up) * Rotation());
}

void FragileBoostBox::Crush() {
    if (Object().IsDoomed()) {
        return;
    }
    if (auto* renderer = Object().Find<MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
    BurstIntoPieces();
    SoundManager::PlayOneShot(crush_sound);
    Object().Destroy();
}

void FragileBoostBox::BurstIntoPieces() {
    if (!chunksPrefab) {
        return;
    }
    chunksPrefab->SetParent(Object().Parent());
    chunksPrefab->SetActive(true);
    for (Chunk* piece : chunksPrefab->FindAll<Chunk>()) {
        _spawnedChunks.emplace_back(piece);
        InitSpawnedChunk(*piece->Get<CastleBlock>());
    }
    PhysicsUtils::EmulateExplosion(Position(), explosionRadius, 0, explosionForce,
                                   LayerMask::Of({Consts::ChunkLayerId}), nullptr, false);
}

void FragileBoostBox::InitSpawnedChunk(CastleBlock& piece) {
    piece.info = info;
    piece.Init(false);
    piece.CopyParams(*this);
    piece.Body()->SetMass(PieceMass);
    piece.CancelCalls();
    piece.CallAfter("DestroyBlock", PieceSeconds, [&piece] { piece.DestroyBlock(); });
}

}  // namespace pelto
