/*
 * Turns a crushed crate into a shot on its way to the queue. SpawnAmmo draws the kind, makes a
 * button for it and hands that to an AmmoDelivery, which adds the shot to the level's ammunition
 * later. The shared count of deliveries keeps the panel disabled meanwhile, so each BeginDelivery
 * needs one EndDelivery.
 */
#include "weapons/ammo/AmmoBox.h"

#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/goals/LevelGoals.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "core/Engine.h"
#include "core/sound/SoundManager.h"
#include "core/utils/ListExtension.h"
#include "level/Level.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoDelivery.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

/// A battle that has just run out of shots must not be lost while another is on its way.
void PostponeDefeat() {
    LevelResultLogic* result = Engine::gameController ? Engine::gameController->levelResultLogic() : nullptr;
    const Level& level = *Engine::Level();
    // The check is stopped only where it could end in defeat. With shots left, all units crushed
    // or the required goals met, it runs on.
    if (result && result->CheckingSteadySceneActive() && level.Ammo().IsEmpty() && !level.AllSublevelUnitsCrushed() &&
        !Engine::levelGoals->RequiredCompleted()) {
        result->StopCheckingSteadyScene();
    }
}

}  // namespace

void AmmoBox::BeginDelivery() {
    ++ActiveSpawnCount;
    if (AmmoPanel* panel = AmmoPanel::Current()) {
        panel->SetDisabled(true);
    }
}

void AmmoBox::EndDelivery() {
    // Held at zero, so that a surplus call cannot spoil the count for the next delivery. With two
    // under way, the first to end leaves the panel disabled and the second enables it.
    ActiveSpawnCount = std::max(ActiveSpawnCount - 1, 0);
    if (AmmoPanel* panel = AmmoPanel::Current(); panel && ActiveSpawnCount == 0) {
        panel->SetDisabled(false);
    }
}

void AmmoBox::Describe(Fields& fields) {
    fields("crush_effect", crush_effect);
    fields("ammo_button_prefab", ammo_button_prefab);
    fields("stay_on_screen_delay", stay_on_screen_delay);
    fields("move_tween_time", move_tween_time);
    fields("ammo_types", ammo_types);
}

void AmmoBox::OnCrushed() {
    // The effect hangs from the crate's parent, so that it does not depend on the crate.
    EffectFactory::Create(crush_effect, Position(), {}, Object().Parent(), true, 0);
    SoundManager::PlayRandomShot(SoundManager::LevelSoundList().projectile_impact_multibomb);
    SoundManager::PlayOneShot(SoundManager::LevelSoundList().ui_check_open_gems);
    SpawnAmmo(false);
}

void AmmoBox::SpawnAmmo(bool spawn_from_center) {
    // Both early returns come before BeginDelivery, so they leave no count behind that nobody
    // would take back.
    if (!AmmoPanel::Current() || ammo_types.empty()) {
        return;
    }
    const AmmoSlot granted{ListExtension::GetRandomElement(ammo_types), 1};
    // The button gets a slot of its own, apart from the level's ammunition, until it joins the
    // queue.
    AmmoButton* button = AmmoPanel::CreateAmmoButton(ammo_button_prefab, std::make_shared<AmmoSlot>(granted));
    if (!button) {
        return;
    }
    BeginDelivery();
    // The new shot is not in the level's ammunition yet, so the queue still counts as empty here.
    PostponeDefeat();
    const Camera* camera = Camera::Main();
    // The point is in shares of the screen. Without a camera the crate cannot be placed on it, and
    // the button starts from the middle.
    AmmoDelivery::Present(*button,
                          spawn_from_center || !camera ? Vec2(0.5f) : Vec2(camera->WorldToViewport(Position())));
    Scene::Create("AmmoDelivery").Add<AmmoDelivery>().Start(*button, move_tween_time, stay_on_screen_delay);
}

}  // namespace pelto
