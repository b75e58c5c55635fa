/*
 * Keeps the map's free chest button in step with the saved chest. UpdateInfo does the work: it
 * hides the button, runs the timer or lets the chest jump. The jumping is a loop in which each
 * finished jump schedules the next, and tweens_stopped is what ends it.
 */
#include "meta/chests/FreeChestButton.h"

#include "battle/rewards/Chest.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateChest.h"
#include "core/tweens/TweenUtils.h"
#include "meta/chests/ChestIcons.h"
#include "meta/chests/ChestTimerUI.h"
#include "meta/map/LSUIButtons.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

using ChestState = DataStateChest::DataChestStateState;

constexpr float JumpInterval = 3;
constexpr float JumpSeconds = 0.15f;
constexpr float SquashSeconds = 0.08f;
constexpr float JumpHeight = 10;
constexpr Vec3 Squash{1.025f, 0.92f, 1};

}  // namespace

void FreeChestButton::Describe(Fields& fields) {
    fields("buttonChestImage", buttonChestImage);
    fields("chestIcons", chestIcons);
    fields("chestTimer", chestTimer);
}

void FreeChestButton::UpdateInfo() {
    DataStateChest& saved = Engine::GameState().freeChest;
    Object().SetActive(!saved.loot.items.empty());
    if (!Object().IsActiveSelf()) {
        chestTimer->Stop();
        return;
    }
    Chest chest(saved);
    chest.UpdateState();
    buttonChestImage->sprite = chestIcons->GetSpriteByType(saved.loot.GetChestType());
    const bool available = !Object().FindAbove<LSUIButtons>()->IsFreeChestLocked();
    if (available && saved.state == ChestState::Locked) {
        chest.StartUnlock(true);
    }
    // The saved state is read anew here, after UpdateState and StartUnlock have had their chance
    // to change it.
    const bool waiting = available && saved.state == ChestState::Unlocking;
    chestTimer->Object().SetActive(waiting);
    waiting ? chestTimer->Init(chest) : chestTimer->Stop();
    if (!available || waiting) {
        CancelTweens();
    } else if (std::exchange(tweens_stopped, false)) {
        StartJumpingAnimation();
    }
}

void FreeChestButton::StartJumpingAnimation() {
    if (tweens_stopped) {
        return;
    }
    CallAfter("Jump", JumpInterval, [this] {
        TweenUtils::JumpAnimation(*buttonChestImage->Get<UiRect>(), JumpHeight, Squash, JumpSeconds, SquashSeconds,
                                  {this, [this] { StartJumpingAnimation(); }});
    });
}

void FreeChestButton::CancelTweens() {
    // Nothing is interrupted here: a jump already scheduled still plays, and the loop ends when
    // StartJumpingAnimation next finds the flag set.
    tweens_stopped = true;
}

}  // namespace pelto
