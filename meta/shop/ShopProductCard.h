/*
 * Declares the card that shows and sells one product, along with the sprite codes that its texts
 * append to numbers. Init has to supply the product first: until then UpdateInfo and taps do
 * nothing.
 */
#pragma once

#include "core/data/products/DataGameProduct.h"
#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Label;
class Sprite;
struct DataInfoLootItem;

/// One product of the shop. A tap buys it.
class ShopProductCard final : public Component {
public:
    // Appended to a number in a label's text: a cost of 100 coins becomes "100<sprite=0>".
    static constexpr char CoinCode[] = "<sprite=0>";
    static constexpr char GemCode[] = "<sprite=1>";
    static constexpr char BoostCode[] = "<sprite=2>";
    static constexpr char CardCode[] = "<sprite=3>";

    Ref<Image> icon;
    Ref<Label> titleText;
    Ref<Label> countText;
    Ref<Label> costText;
    // Optional, as is the icon; when set, it stands in for costText on products marked unicode.
    Ref<Label> cost_text_unicode;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Init(const DataGameProduct& shown);
    void UpdateInfo();
    // Needs a product, whereas GetCount returns an empty text without one.
    std::string GetCost() const;
    std::string GetCount() const;
    static std::string GetCountDesription(const DataInfoLootItem& item);
    static std::shared_ptr<Sprite> GetIconByName(const std::string& name);

    void CardTapped();

private:
    bool HasPrice() const;
    void ChargeProduct();
    void SaveRewards() const;
    static void SaveReward(const DataInfoLootItem& item);
    /// A card has no chest to show.
    static void ShowChest(const DataInfoLootItem&) {}

    std::optional<DataGameProduct> product;
};

}  // namespace pelto
