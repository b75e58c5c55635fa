#pragma once

#include <algorithm>

#include "platform/data/Fields.h"

namespace pelto {

/// Beyond what a lifetime of play could earn, yet far enough from the end of an int to be doubled and added to.
constexpr int LargestTally = 100'000'000;

/// Lists a stored count that the game goes on adding to. The game writes it only within its range, so a value outside
/// makes the text that holds it damaged, and the last good copy is read instead; should there be none, the value is
/// read into the range.
inline void Tally(Fields& fields, std::string_view key, int& count, int least = 0, int most = LargestTally) {
    fields(key, count);
    if (fields.IsLoading() && (count < least || count > most)) {
        fields.Complain(key, count < least ? "below what the game writes" : "beyond what the game writes");
        count = std::clamp(count, least, most);
    }
}

}  // namespace pelto
