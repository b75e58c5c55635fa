#pragma once

#include <string>

#include "core/data/info/DataInfoLoot.h"

namespace pelto {

/// Something that the shop sells for coins or gems.
struct DataGameProduct {
    enum class PaymentType { SoftCurrency = 0, HardCurrency = 1 };

    std::string productId;
    std::string title;
    bool unicode = false;  ///< The cost is shown in the card's plain label rather than its rich one.
    PaymentType paymentType = PaymentType::SoftCurrency;
    int cost = 0;
    std::string icon;
    std::string titleColor = "FFFFFFFF";  ///< Only part of the format.
    std::string cardFace = "88FF83FF";    ///< Only part of the format.
    DataInfoLoot loot;

    void Describe(Fields& fields);
};

}  // namespace pelto
