/*
 * Builds a row of ammunition cards the first time the page is shown and only refreshes them after
 * that. The order is fixed when the row is built, so a card unlocked or brought to its top level
 * later keeps its place.
 */
#include "meta/shop/UpgradesPanel.h"

#include "core/data/state/DataStateCard.h"
#include "core/pool/ObjectPool.h"
#include "meta/shop/BlueprintUpgradeCard.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

constexpr float Gap = 40;

}  // namespace

void UpgradesPanel::Describe(Fields& fields) {
    fields("blueprintUpgradeCardPrefab", blueprintUpgradeCardPrefab);
    fields("content", content);
    fields("scrollRect", scrollRect);
}

void UpgradesPanel::Show() {
    Object().SetActive(true);
    Init();
    UpdateCards();
}

void UpgradesPanel::Init() {
    if (!cards.empty()) {
        return;
    }
    std::vector<Card> sorted = Card::GetSimpleAmmoCards();
    SortCards(sorted);
    // Holds the left edge of the next card, while cards are placed by their middle. Two cards 200
    // wide stand at 140 and 380, and the content becomes 520 wide, with a gap at both ends.
    float x = Gap;
    for (const Card& card : sorted) {
        if (SceneObject* object = ObjectPool::CreateLocal(blueprintUpgradeCardPrefab, &content->Object())) {
            UiRect& rect = *object->Get<UiRect>();
            rect.SetAnchoredPosition({x + rect.Width() / 2, 0});
            x += rect.Width() + Gap;
            object->SetName(std::string(CardTypeName(card.Type())));
            cards.emplace_back(object->Get<BlueprintUpgradeCard>())->SetCard(card);
        }
    }
    content->SetSize({x, content->Height()});
    scrollRect->SetNormalizedPosition({0, 1});
}

void UpgradesPanel::UpdateCards() {
    for (BlueprintUpgradeCard* card : cards) {
        card->UpdateInfo();
    }
}

// Unlocked cards with levels left come first, then those at their top level, then locked ones. The
// stable sort keeps the given order within each group.
void UpgradesPanel::SortCards(std::vector<Card>& list) {
    std::ranges::stable_sort(list, {}, [](const Card& card) {
        return !card.State().IsUnlocked() ? 2 : card.MaxLevelReached() ? 1 : 0;
    });
}

}  // namespace pelto
