#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class BlueprintCard;
class ResourceWidget;
enum class CardType;

/// Flies loot that has already been saved to where it belongs: cards to the shop's button, gems and boosts to their
/// counters.
class LSLootTweener final : public Component {
public:
    Template cardPrefab;
    float cardScale = 0.8f;
    float cardTweenTime = 0.8f;    ///< Seconds of a card's flight.
    float cardTweenUpTime = 0.3f;  ///< Seconds of its hop before that.
    float cardMoveUpOffset = 80;
    Ref<SceneObject> piggy_bank_spawn_pos;

    void Describe(Fields& fields) override;

    void TweenLoot();
    void TweenPiggyBank(int count);
    /// A card showing its face and count, under the cards' holder. Null off the map.
    BlueprintCard* CreateBlueprintCard(CardType card_type, int count) const;

private:
    void TweenCards(const Vec3& origin) const;
    void TweenCoins(const ResourceWidget& widget, int balance, int gained, const Vec3& origin, bool with_sound);
};

}  // namespace pelto
