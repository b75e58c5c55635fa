/*
 * Names the pages a shop call can ask for.
 */
#pragma once

namespace pelto {

enum class ShopPage { None, Coins, Gems, Boosts, Upgrades };

}  // namespace pelto
