#pragma once

#include "battle/rewards/ShopPage.h"
#include "core/data/LootType.h"
#include "platform/scene/Component.h"

namespace pelto {

class Label;
class NumberTweener;

/// One of the player's balances, with a button that leads to its page of the shop. Its label is also the counter into
/// which the map's loot flies (`LootSpawner`); showing the balance ends such a count-up where the balance stands.
class ResourceWidget final : public Component {
public:
    LootType type = LootType::Coins;
    Ref<Label> balanceText;
    Ref<NumberTweener> numberTweener;
    bool updateOnShopClose = false;
    bool staticMode = false;  ///< Its button does nothing.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override { UpdateInfoInt(true); }

    void UpdateInfo();
    void UpdateInfoInt(bool dont_tween);
    void PlusButtonPressed();
    static ShopPage TypeToNavTarget(LootType type);

private:
    void SettleCoins();
    int Balance() const;
};

}  // namespace pelto
