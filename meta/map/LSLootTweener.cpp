/*
 * Replays loot gains as flying cards and counters, purely for show: the balances it reads already
 * include the loot. TweenLoot picks the starting points, then leaves the cards to TweenCards and
 * the gems and boosts to TweenCoins; TweenPiggyBank uses only the last of these. Off the map both
 * entry points do nothing, which is why TweenCards can use the map instance unchecked.
 */
#include "meta/map/LSLootTweener.h"

#include "battle/rewards/Loot.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/Engine.h"
#include "core/data/LootType.h"
#include "core/data/info/DataInfoLootItem.h"
#include "core/data/state/DataGameState.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "meta/map/LS.h"
#include "meta/map/levels/LSLevelButtons.h"
#include "meta/shop/BlueprintCard.h"
#include "meta/shop/ResourceWidget.h"
#include "platform/animation/Ease.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"

namespace pelto {
namespace {

constexpr float CardStagger = 0.1f;
constexpr char LootSpawnMarker[] = "LootSpawnMarker";

Vec3 ScreenPoint(const Camera& camera, const Vec3& world) {
    return {Vec2(camera.WorldToScreen(world)), 0};
}

}  // namespace

void LSLootTweener::Describe(Fields& fields) {
    fields("cardPrefab", cardPrefab);
    fields("cardScale", cardScale);
    fields("cardTweenTime", cardTweenTime);
    fields("cardTweenUpTime", cardTweenUpTime);
    fields("cardMoveUpOffset", cardMoveUpOffset);
    fields("piggy_bank_spawn_pos", piggy_bank_spawn_pos);
}

void LSLootTweener::TweenLoot() {
    const LS* map = LS::Instance();
    if (!map) {
        return;
    }
    const int won = Engine::LastCompletedLevel();
    const Camera& camera = *Camera::Main();
    // After a chest, the loot comes from where the chest stood on the screen: the camera's marker. After a battle, from
    // the level that was won.
    const Vec3 coinOrigin = ScreenPoint(
        camera, won < 0 ? camera.Object().At(LootSpawnMarker)->Position() : map->levelButtons->GetButtonPosition(won));
    // After a chest the cards start from the marker in their own holder; after a battle they share
    // the coins' screen point.
    const Vec3 cardOrigin = won < 0 ? map->cardsHolder->At("SpawnMarker")->Position() : coinOrigin;
    TweenCards(cardOrigin);
    TweenCoins(*map->gemWidget, Engine::GameState().gems, Engine::lastLoot->Gems(), coinOrigin, true);
    TweenCoins(*map->boostWidget, Engine::GameState().boosts, Engine::lastLoot->Boosts(), coinOrigin, true);
}

void LSLootTweener::TweenPiggyBank(int count) {
    // Breaking the bank has made its own sound.
    if (const LS* map = LS::Instance()) {
        TweenCoins(*map->gemWidget, Engine::GameState().gems, count, piggy_bank_spawn_pos->Position(), false);
    }
}

// Launches one card for each loot item of type Cards. A card flies only when its hop is over, and
// the next one starts 0.1 seconds after it: with the default times the third card hops from 0.2 to
// 0.5 and flies from 0.5 to 1.3. Skipped items add no delay, so they leave no gap.
void LSLootTweener::TweenCards(const Vec3& origin) const {
    SceneObject& holder = *LS::Instance()->cardsHolder;
    float delay = 0;
    for (const DataInfoLootItem& item : Engine::lastLoot->ExpandedLoot().items) {
        if (item.type != LootType::Cards) {
            continue;
        }
        BlueprintCard* card = CreateBlueprintCard(item.cardType, item.countMin);
        if (!card) {
            continue;
        }
        SceneObject& object = card->Object();
        object.SetPosition(origin);
        // The hop's goal is worked out from the current local position, so the card has to be at
        // its origin already.
        Tween::MoveLocal(object, object.LocalPosition() + cardMoveUpOffset * Axis::Up, cardTweenUpTime)
            .SetDelay(delay)
            .SetEase(Ease::OutQuad);
        Tween::Move(object, holder.At("ShopButtonMarker")->Position(), cardTweenTime)
            .SetDelay(delay + cardTweenUpTime)
            .OnComplete(object, [&object] { ObjectPool::Destroy(&object); });
        delay += CardStagger;
    }
}

BlueprintCard* LSLootTweener::CreateBlueprintCard(CardType card_type, int count) const {
    const LS* map = LS::Instance();
    SceneObject* object = map ? ObjectPool::CreateLocal(cardPrefab, map->cardsHolder) : nullptr;
    BlueprintCard* card = object ? object->Get<BlueprintCard>() : nullptr;
    if (!card) {
        return nullptr;
    }
    card->SetCardFace();
    card->ShowInfo(true);
    card->SetInfo(card_type, count);
    object->SetLocalScale(cardScale);
    return card;
}

// Winds the counter back to the amount before the gain, then has the spawner bring in the rest: a
// balance of 120 with 20 gained starts from 100. When nothing was gained the counter is left
// alone.
void LSLootTweener::TweenCoins(const ResourceWidget& widget, int balance, int gained, const Vec3& origin,
                               bool with_sound) {
    if (gained <= 0) {
        return;
    }
    LootSpawner& counter = *widget.Get<LootSpawner>();
    counter.SetCount(balance - gained, true);
    counter.Spawn(origin, static_cast<float>(gained), false);
    if (with_sound) {
        CallAfter("Sound", counter.tweenTime, [] { SoundManager::PlayOneShot(Sounds::gems_reward); });
    }
}

}  // namespace pelto
