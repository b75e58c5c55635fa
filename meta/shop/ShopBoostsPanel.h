#pragma once

#include "meta/shop/ShopCoinsPanel.h"

namespace pelto {

/// A treasure page laid out for the boosts alone. It behaves as the treasure page does; the shop window only hides it
/// and asks whether it is the page showing.
class ShopBoostsPanel final : public ShopCoinsPanel {};

}  // namespace pelto
