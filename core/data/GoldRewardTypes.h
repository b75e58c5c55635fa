#pragma once

namespace pelto {

/// What a castle block is worth in coins.
enum class GoldRewardTypes { None = 0, Default = 1, Character = 2, Prop = 3, GoldProp = 4 };

}  // namespace pelto
