/*
 * Runs a crate that spins to a stop, bursts and delivers one ammunition button. Init starts the
 * spin, OnUpdate slows it frame by frame and, once a face has come round, schedules Crush. Crush
 * brings the interface back, throws the pieces, spawns the button and only then destroys the
 * crate, because the steps before read its pose and fields. Delayed work that must outlast the
 * crate hangs on the play window or the UI controller instead.
 */
#include "castle/blocks/FragileBoostBox.h"

#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "castle/blocks/BlockPrototype.h"
#include "castle/chunks/Chunk.h"
#include "castle/chunks/ChunkCutter.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/UIUtils.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "level/Level.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoBox.h"

namespace pelto {
namespace {

constexpr float QuarterTurn = 90;
constexpr float StopWindow = 10;  ///< Degrees past facing the player within which the crate may stop.
constexpr float PieceMass = 1;
constexpr float PieceSeconds = 1.5f;

// Seconds.
constexpr float BlinkTime = 0.01f;
constexpr float ReactivationDelay = 0.05f;
constexpr float DarknessStayTime = 1;
constexpr float DarknessFadeTime = 1;
constexpr float PlayWindowFadeTime = 0.5f;
constexpr float PreviewTime = 0.5f;
constexpr float HandOverTime = 0.15f;

// Null when either the controller or its window is absent, so a result also proves that the
// controller exists.
SceneObject* PlayWindow() {
    GameUIController* ui = Engine::gameUIController;
    return ui && ui->playWindow ? &ui->playWindow->Object() : nullptr;
}

/// The play window comes back unseen at first, so that its queue can take the button, and shows as the darkness lifts.
void RestoreInterface() {
    SceneObject* playWindow = PlayWindow();
    if (!playWindow) {
        return;
    }
    GameUIController& ui = *Engine::gameUIController;
    UIUtils::TweenShowUI(*playWindow, false, BlinkTime, {.dont_hide_parent = true});
    // Comes after the 0.01 s hiding tween, as the delay is 0.05 s.
    ui.playWindow->CallAfter("Reactivate", ReactivationDelay, [playWindow] { playWindow->SetActive(true); });
    if (ui.boost_black_screen) {
        UIUtils::TweenShowUI(*ui.boost_black_screen, false, DarknessFadeTime, {.delay = DarknessStayTime});
    }
    // Starts together with the fading of the darkness at 1 s: the window is fully shown at 1.5 s,
    // the darkness gone at 2 s.
    ui.playWindow->CallAfter("Reappear", DarknessStayTime,
                             [playWindow] { UIUtils::TweenShowUI(*playWindow, true, PlayWindowFadeTime); });
}

// Ends the delivery even if there is no panel or button to hand over, so that the BeginDelivery in
// SpawnBoost always gets its counterpart here.
void HandOver(AmmoButton* button, const SoundClip& sound) {
    if (AmmoPanel* panel = AmmoPanel::Current(); panel && button) {
        panel->SetBoostAmmo(button);
    }
    Tween::After(*Engine::gameUIController, HandOverTime, [sound] {
        AmmoBox::EndDelivery();
        SoundManager::PlayOneShot(sound);
    });
}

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

// Takes effect only if called before the burst, which is when DrawType reads it.
void FragileBoostBox::SetSpawnOverride(CardType type) {
    _override_spawn = true;
    _spawn_type_override = type;
}

// Ignores its argument and always passes true to the base. Later calls do nothing, so the spin
// sound plays once.
void FragileBoostBox::Init(bool) {
    if (std::exchange(_initialized, true)) {
        return;
    }
    CastleBlock::Init(true);
    SetVolumeAndMass();
    kinematic = true;
    SoundManager::PlayOneShot(spin_sound);
}

// Works in two phases: above minSpeed the spin fades, and from there on it stays constant until a
// face comes into the window. The flag then ends all further turning and keeps Crush from being
// scheduled twice.
void FragileBoostBox::OnUpdate() {
    if (!_initialized || _at_position) {
        return;
    }
    // At a low frame rate the crate could step over the usual window on every turn.
    const float window = std::max(StopWindow, rotationSpeed * Clock::Delta());
    if (rotationSpeed > minSpeed) {
        // Takes off a share of the current speed: at 100 degrees a second, a fadingSpeed of 1 and
        // a frame of 0.02 s, 98 remain.
        rotationSpeed = Lerp(rotationSpeed, 0.0f, Clock::Delta() * fadingSpeed);
    } else if (rotationSpeed <= 0 || std::fmod(ToEuler(Object().LocalRotation()).y, QuarterTurn) < window) {
        // A yaw of 184 degrees is 4 past a quarter turn and so within a window of 10. A crate
        // without any spin stops here too, since no face would ever come round.
        _at_position = true;
        Tween::After(*this, finalDelay, [this] { Crush(); });
        return;
    }
    // The new turn is multiplied on the left, so it goes about the world's up axis even if the
    // crate is tilted.
    Object().SetRotation(AngleAxis(rotationSpeed * Clock::Delta(), Axis::Up) * Rotation());
    // Repeated on every turning frame, so the window is put away again if something else has shown
    // it meanwhile.
    if (SceneObject* playWindow = PlayWindow()) {
        playWindow->SetActive(false);
    }
}

// Does nothing on a crate already marked for destruction, or a second call would hand out a second
// button.
void FragileBoostBox::Crush() {
    if (Object().IsDoomed()) {
        return;
    }
    RestoreInterface();
    if (auto* renderer = Object().Find<MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
    BurstIntoPieces();
    SpawnBoost();
    SoundManager::PlayOneShot(crush_sound);
    Object().Destroy();
}

void FragileBoostBox::BurstIntoPieces() {
    // Cut only now, when the crate has grown to its full size.
    const auto* prototype = Get<BlockPrototype>();
    if (SceneObject* set =
            prototype ? ObjectPool::Create(prototype->chunks, Object().Parent(), Position(), Rotation()) : nullptr) {
        // The pieces are cut in the mesh's own units, so the set needs the crate's scale as well.
        // Both have the same parent, so the local scale can be copied as it is.
        ChunkCutter::FitSetTo(*set, *this);
        set->SetLocalScale(Object().LocalScale());
        chunksPrefab = set;
    }
    if (!chunksPrefab) {
        return;
    }
    // Under the crate's parent the pieces outlive the crate itself.
    chunksPrefab->SetParent(Object().Parent());
    chunksPrefab->SetActive(true);
    for (Chunk* piece : chunksPrefab->FindAll<Chunk>()) {
        _spawnedChunks.emplace_back(piece);
        // Relies on every Chunk having a CastleBlock beside it.
        InitSpawnedChunk(*piece->Get<CastleBlock>());
    }
    // Comes after the loop, so that the push meets pieces that already have their final mass. The
    // mask limits it to the chunk layer.
    PhysicsUtils::EmulateExplosion(Position(), explosionRadius, 0, explosionForce,
                                   LayerMask::Of({Consts::ChunkLayerId}), nullptr, false);
}

void FragileBoostBox::InitSpawnedChunk(CastleBlock& piece) {
    piece.info = info;
    piece.Init(false);
    piece.CopyParams(*this);
    // Set after Init and CopyParams, so that this mass stands whatever they chose.
    piece.Body()->SetMass(PieceMass);
    // Must come before CallAfter, or it would cancel the piece's own removal as well.
    piece.CancelCalls();
    piece.CallAfter("DestroyBlock", PieceSeconds, [&piece] { piece.DestroyBlock(); });
}

// An override wins over spawn_simple_ammo. Without a level there is no ordinary ammunition to draw
// from, so a boost is drawn even if the flag is set.
CardType FragileBoostBox::DrawType() const {
    if (_override_spawn) {
        return _spawn_type_override;
    }
    return spawn_simple_ammo && Engine::Level() ? Engine::Level()->Ammo().GetRandomExtraAmmo()
                                                : Ammo::GetRandomBoostAmmo();
}

void FragileBoostBox::SpawnBoost() {
    GameUIController* ui = Engine::gameUIController;
    if (!ui) {
        return;
    }
    const Ref<AmmoButton> button =
        AmmoPanel::CreateAmmoButton(ammoButtonPrefab, std::make_shared<AmmoSlot>(DrawType(), 1));
    if (!button) {
        Log::Error("Boost ammo is null!");
        return;
    }
    // Begun only once the button exists: the early returns above never reach HandOver, which ends
    // the delivery.
    AmmoBox::BeginDelivery();
    button->Object().SetParent(&ui->boost_ammo_pos_marker->Object());
    button->Object().SetLocalScale(1);
    if (const Camera* camera = Camera::Main()) {
        // Starts the button over the crate's place on the screen, so the crate must still be
        // there.
        Canvas::PlaceOver(button->Object(), *camera, Position());
    }
    button->SetState(AmmoButton::ButtonState::Preview);
    // Tied to the controller and holding copies, because Crush destroys the crate right after
    // this. The delivery ends 0.5 + 0.15 = 0.65 s after the burst.
    Tween::After(*ui, PreviewTime, [button, sound = boost_obtained_sound] { HandOver(button, sound); });
    // Counts the boost when it is given, not when it is fired.
    ++Engine::GameState().stats.boostsUsed;
}

}  // namespace pelto
