/*
 * Leads the battle from one castle to the next. `MoveToNextSublevel` raises the index, and
 * `InitCurrentSublevel` then places the castle, ground, launcher and camera, changing the
 * landscape if the new castle asks for it. `BeginJourney` takes the controls away and schedules
 * `Arrive`, which destroys the old castle and hands them back. The first castle goes through the
 * same placement, but without a journey.
 */
#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/recordings/TimelineRecorder.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/ground/GroundPlatform.h"
#include "core/Consts.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "level/Level.h"
#include "level/loading/LevelDeserializer.h"
#include "level/scenery/BGEnvironment.h"
#include "level/scenery/IBGAnimation.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

constexpr float AmbianceDelay = 1;        ///< Seconds.
constexpr float FirstFiringDelay = 0.2f;  ///< Seconds.

// Each new landscape lies just behind and under the last, which fades away to reveal it.
constexpr int SortingOrdersPerBackground = 2000;
// World units per castle index: at index 2 the ground lies at a height of -0.04.
constexpr float GroundDropPerBackground = 0.02f;
constexpr float BackgroundFadeSeconds = 0.5f;
// Longer than the fade of 0.5 seconds, so that the landscape is destroyed only when nothing of it
// shows.
constexpr float OldBackgroundSeconds = 0.6f;
// Half the fade, so the colours already match while the old ground is still partly visible.
constexpr float GroundBlendSeconds = 0.25f;

// The index is that of the castle, not the number of landscapes so far: a first change at index 3
// lowers the sprites by 6000 and the ground to -0.06. For neighbouring landscapes to stay apart,
// the sorting orders within one must span less than 2000. The orders are lowered relative to their
// present values, so this may run only once on an instance.
void SetBehindEarlierOnes(SceneObject& background, const GroundPlatform& ground, int index) {
    for (SpriteRenderer* sprite : background.FindAll<SpriteRenderer>(Search::All)) {
        sprite->sortingOrder -= SortingOrdersPerBackground * index;
    }
    for (SceneObject* part : {ground.groundQuad, ground.castleSpot, ground.trebuchetSpot}) {
        if (part) {
            const Vec3 position = part->Position();
            part->SetPosition({position.x, -GroundDropPerBackground * static_cast<float>(index), position.z});
        }
    }
}

/// The old ground takes on the colour of the new one as it fades, so that the seam does not flash.
void BlendGround(const GroundPlatform& old_ground, const GroundPlatform& new_ground) {
    MeshRenderer* from = old_ground.groundQuad ? old_ground.groundQuad->Get<MeshRenderer>() : nullptr;
    const MeshRenderer* to = new_ground.groundQuad ? new_ground.groundQuad->Get<MeshRenderer>() : nullptr;
    // A landscape without a ground quad, renderer or material simply skips the blend; the fade
    // does not depend on it.
    if (!from || !to || !from->SharedMaterial() || !to->SharedMaterial()) {
        return;
    }
    Material& material = from->OwnMaterial();
    Tween::Value(*from, material.color, to->SharedMaterial()->color, GroundBlendSeconds,
                 [renderer = Ref(from)](const Color& color) {
                     // The old landscape is destroyed on a timer of its own, so the renderer is
                     // checked at each step of the tween.
                     if (renderer) {
                         renderer->OwnMaterial().color = color;
                     }
                 });
}

void FadeAway(SceneObject& background, const GroundPlatform& ground) {
    // The old landscape lives on for another 0.6 seconds and must not be taken for the current one
    // by its tag.
    background.RemoveTag(Consts::BGTag);
    for (SceneObject* spot : {ground.castleSpot, ground.trebuchetSpot}) {
        if (spot) {
            // Running tweens are ended first, since the spots disappear at once instead of fading
            // with the rest.
            Tween::CancelAll(*spot);
            spot->SetActive(false);
        }
    }
    for (SceneObject* part : background.Subtree()) {
        Tween::Alpha(*part, 0, BackgroundFadeSeconds);
    }
    background.DestroyAfter(OldBackgroundSeconds);
}

void LookAtCastle(Sublevel& sublevel, float seconds) {
    CameraController& camera = *Engine::camera;
    camera.SetLevelParams({.weaponPosX = sublevel.WeaponPosition().x,
                           .castlePosX = sublevel.Position().x,
                           .levelBounds = sublevel.LevelBounds(),
                           .zoomParams = sublevel.cameraZoomParams});
    camera.CastleCamera()->ResetScale();
    camera.TweenToCastle(seconds, CameraController::Lock::Yes);
}

}  // namespace

// `previous` is null for the first castle, and this decides most of what follows: where the castle
// stands, whether the landscape may change, how long the camera takes and whether a journey
// begins.
void GameController::InitCurrentSublevel() {
    Sublevel& sublevel = *_sublevel_manager->CurrentLevel();
    const Sublevel* previous = _sublevel_manager->PreviousLevel();
    Weapon& weapon = *_weapon_manager->CurrentWeapon();
    Engine::gameEventManager->ResetInactivityTime();
    if (previous) {
        weapon.Reset();
    }
    // Castles line up to the right, the first at 0. If its `distanceToNext` is 40 and that of the
    // second is 35, the second stands at 40 and the third at 75. This comes first because the
    // ground and camera are set from the castle's position.
    sublevel.Object().SetPosition(Axis::Right * (previous ? previous->Position().x + previous->distanceToNext : 0));
    // A castle with a dynamic scene counts as already shot at from the start.
    Engine::shotsBeenMade = sublevel.dynamicScene;
    // Has to happen before the spots are adjusted, because `ChangeBG` replaces `_ground` and the
    // new one needs them in place.
    if (previous && sublevel.changeBG && sublevel.bg != previous->bg) {
        ChangeBG(sublevel.bg);
    }
    UpdateLights();
    _ground->AdjustCastleSpot(sublevel.Position());
    _ground->AdjustTrebuchetSpot(sublevel.WeaponPosition());
    weapon.Object().SetPosition(sublevel.WeaponPosition());
    if (Engine::PVPMode()) {
        LayOpponentGround();
    }

    // Only a castle that is showing can be measured.
    sublevel.Object().SetActive(true);
    LookAtCastle(sublevel, previous ? TweenTimeToNextLevel : 0);
    sublevel.Object().SetActive(false);

    UpdateBG();
    Tween::After(*this, AmbianceDelay, [] { SoundManager::PlayAmbiance(true); });
    reloading_current_level = false;
    // Kills are counted afresh for each castle, while `totalKilledCount` runs on through the
    // level.
    Engine::Level()->Stats().sublevelKilledCount = 0;
    if (previous) {
        BeginJourney(sublevel);
        return;
    }
    // Only the first castle gets this far. On later ones `BeginJourney` disables touch and sets
    // the delay of the build-up.
    Engine::touchController->SetFiringDelay(FirstFiringDelay);
    if (Engine::PVPMode()) {
        sublevel.levelBuildUpStartDelay = pvp_build_up_delay;
    }
}

void GameController::MoveToNextSublevel() {
    // The delegate is emptied before it is called, so the action can set a new one, or call this
    // method again and get the ordinary move, without running twice.
    if (const Action instead = std::exchange(_move_to_next_sublevel_delegate, {})) {
        instead();
        return;
    }
    // Must precede `InitCurrentSublevel`, which takes the castle just left as the previous one.
    _sublevel_manager->IncCurrentLevelIndex();
    TimelineRecorder::Note(TimelineEventType::NextSublevel);
    InitCurrentSublevel();
    Sublevel& sublevel = *_sublevel_manager->CurrentLevel();
    sublevel.Object().SetActive(true);
    // By now `BeginJourney` has set `levelBuildUpStartDelay` on this castle, so the call has to
    // stay after `InitCurrentSublevel`.
    sublevel.Initialize(false);
    SoundManager::PlayOneShot(sublevel_swoosh_sound);
}

void GameController::BeginJourney(Sublevel& destination) {
    // The journey lasts 2 seconds, or 1 when sped up. The build-up delay is half of that, 1 or 0.5
    // seconds, so the castle starts to rise on the way.
    const float seconds = Engine::SpeedUpMode() ? TweenTimeToNextLevel / 2 : TweenTimeToNextLevel;
    if (TimelineRecorder* recorder = TimelineRecorder::Active()) {
        recorder->NextSublevel();
    }
    Engine::touchController->SetDisabled(true);
    ResetSoundLoops();
    PlayWindow().ShowMovingWeapon(seconds);
    PlayWindow().ammoPanel->SlideDown();
    // The launcher is hidden while the play window shows a moving one in its place. `Arrive` swaps
    // them back.
    _weapon_manager->CurrentWeapon()->Object().SetActive(false);
    _weapon_manager->CleanProjectiles();
    destination.levelBuildUpStartDelay = seconds / 2;
    Tween::After(*this, seconds, [this] { Arrive(); });
}

void GameController::Arrive() {
    // If the game was completed during the journey, touch stays off.
    Engine::touchController->SetDisabled(Engine::GameCompleted());
    PlayWindow().HideMovingWeapon();
    PlayWindow().ammoPanel->SlideUp();
    // The old castle is kept until the journey is over. This relies on there being a previous
    // castle, which holds because only `BeginJourney` schedules the call.
    _sublevel_manager->PreviousLevel()->Object().Destroy();
    CastleBlock::ResetChunkCount();
    _weapon_manager->CurrentWeapon()->Object().SetActive(true);
    _result_logic->OnSublevelTweenCompleted();
}

void GameController::ChangeBG(LevelBGType bg_type) {
    FadeAway(*_background, *_ground);
    // The reference keeps hold of the old ground when `_ground` is reassigned below. It is still
    // valid for `BlendGround`, since `FadeAway` destroys the landscape only after a delay.
    GroundPlatform& old_ground = *_ground;
    _background = InstantiateMethod(LevelDeserializer::BackgroundTemplate(bg_type));
    _ground = _background->Find<GroundPlatform>();
    SetBehindEarlierOnes(*_background, *_ground, _sublevel_manager->CurrentSublevelIndex());
    BlendGround(old_ground, *_ground);
    _ground->Init();
    if (Engine::gameUIController) {
        Engine::gameUIController->SetEnvironment(_background->Get<BGEnvironment>());
    }
    UpdateLights();
    _weapon_manager->CurrentWeapon()->UpdateLighting();
}

// Puts a copy of the current ground quad on the opponent's stage. It runs for each castle, after
// any change of landscape, so that both sides stand on the same ground. Without a stage or marker
// nothing is laid.
void GameController::LayOpponentGround() {
    SceneObject* stage = Object().Parent()->FindObject(Consts::OpponentLevels, Search::All);
    SceneObject* marker = stage ? stage->At("GroundQuadMarker") : nullptr;
    if (!marker) {
        return;
    }
    // Clears the copy made for the previous castle; otherwise they would pile up under the marker.
    for (SceneObject* old : marker->Children()) {
        ObjectPool::Destroy(old);
    }
    if (SceneObject* quad = ObjectPool::Create(_ground->groundQuad, marker, marker->Position(), marker->Rotation())) {
        // Relative to the marker, which thereby sets the size.
        quad->SetLocalScale(1);
    }
}

void GameController::UpdateBG() {
    // A landscape may have an animation, an environment, both or neither, so each is looked up
    // separately.
    if (auto* animation = _background->Find<IBGAnimation>()) {
        animation->CameraFrustumUpdated();
    }
    if (auto* environment = _background->Get<BGEnvironment>()) {
        environment->UpdateParticlesPosition();
    }
}

void GameController::UpdateLights() {
    PlayWindow().UpdateLightsButton();
    Engine::gameUIController->UpdateLights();
}

}  // namespace pelto
