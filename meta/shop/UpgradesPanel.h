#pragma once

#include "battle/rewards/Card.h"
#include "platform/scene/Component.h"

namespace pelto {

class BlueprintUpgradeCard;
class ScrollView;
class UiRect;

/// The shop's page of ammunition cards, with those that the player can work on first.
class UpgradesPanel final : public Component {
public:
    Template blueprintUpgradeCardPrefab;
    Ref<UiRect> content;
    Ref<ScrollView> scrollRect;

    void Describe(Fields& fields) override;

    void Show();
    void Init();
    void UpdateCards();
    static void SortCards(std::vector<Card>& list);

private:
    std::vector<Ref<BlueprintUpgradeCard>> cards;
};

}  // namespace pelto
