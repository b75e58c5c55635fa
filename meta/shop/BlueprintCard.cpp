/*
 * Fills in a small card for one type of blueprint and how many of it there are. The face and the
 * content are switched separately, so a caller that turns the card over has to change both.
 */
#include "meta/shop/BlueprintCard.h"

#include "battle_ui/ammo/AmmoIcons.h"
#include "core/data/CardType.h"
#include "core/utils/NumUtils.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {

void BlueprintCard::Describe(Fields& fields) {
    fields("content", content);
    fields("titleText", titleText);
    fields("countText", countText);
    fields("rarityText", rarityText);
    fields("questionFace", questionFace);
    fields("cardFace", cardFace);
    fields("icon", icon);
    fields("ammoIcons", ammoIcons);
}

void BlueprintCard::SetQuestionFace() {
    Get<Image>()->sprite = questionFace;
}

void BlueprintCard::SetCardFace() {
    Get<Image>()->sprite = cardFace;
}

void BlueprintCard::ShowInfo(bool shown) {
    content->SetActive(shown);
}

void BlueprintCard::SetInfo(CardType type, int count) {
    // These two types count as common; any other gets the rare text and its colour.
    const bool common = type == CardType::Stone || type == CardType::Multistone;
    titleText->SetText(std::string(CardTypeName(type)));
    // A count of 3 reads x3, with the x smaller.
    countText->SetText(Concat("<size=80%>x<size=100%>", count));
    rarityText->SetText(common ? "Common Blueprint" : "Rare Blueprint");
    rarityText->color = common ? Color::White() : *NumUtils::HexToColor("FFB900FB");
    icon->sprite = ammoIcons->GetIconByType(type);
}

}  // namespace pelto
