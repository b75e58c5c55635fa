/*
 * Switches the free chest's lock, the shop's red circle and the seasonal objects on or off, and
 * tells which features are still locked by level. The seasonal objects are set once at creation,
 * while the lock and the circle change only when CheckRedCircle is called.
 */
#include "meta/map/LSUIButtons.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/services/AdManager.h"
#include "meta/map/LS.h"

namespace pelto {

void LSUIButtons::Describe(Fields& fields) {
    fields("freeChestLock", freeChestLock);
    fields("shop_red_circle", shop_red_circle);
    fields("xmas_stuff", xmas_stuff);
    fields("dailyQuestUnlockLevel", dailyQuestUnlockLevel);
    fields("freeChestUnlockLevel", freeChestUnlockLevel);
    fields("upgradesUnlockLevel", upgradesUnlockLevel);
    fields("pvpReportsUnlockLevel", pvpReportsUnlockLevel);
}

void LSUIButtons::OnCreate() {
    for (SceneObject* object : xmas_stuff) {
        object->SetActive(Engine::GameInfo().settings.xmas);
    }
}

void LSUIButtons::CheckRedCircle() {
    // Both conditions have to hold: with no cooldown running but the shop's reward videos capped,
    // the circle stays off.
    shop_red_circle->SetActive(!AdManager::IsRewardVideoCapped(AdManager::shop) &&
                               !AdManager::FreeChestCooldownActive());
    freeChestLock->SetActive(IsFreeChestLocked());
}

bool LSUIButtons::IsFreeChestLocked() const {
    return LS::IsLevelLocked(freeChestUnlockLevel);
}

bool LSUIButtons::IsPVPReportsButtonLocked() const {
    return LS::IsLevelLocked(pvpReportsUnlockLevel);
}

}  // namespace pelto
