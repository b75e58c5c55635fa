#pragma once

#include <algorithm>
#include <limits>

#include "platform/data/Fields.h"

namespace pelto {

/// Beyond what a lifetime of play could earn, yet far enough from the end of an int to be doubled and added to.
constexpr int LargestTally = 100'000'000;

/// Lists a stored count that the game goes on adding to. A file can hold any number, so it is read into a safe range.
inline void Tally(Fields& fields, std::string_view key, int& count, int least = 0, int most = LargestTally) {
    fields(key, count);
    if (fields.IsLoading()) {
        count = std::clamp(count, least, most);
    }
}

/// Lists a balance that the game spends only as far as it goes, so that it never falls below nothing. A negative one
/// was not written by the game, and makes the text that holds it damaged.
inline void Balance(Fields& fields, std::string_view key, int& count) {
    Tally(fields, key, count, std::numeric_limits<int>::min());
    if (fields.IsLoading() && count < 0) {
        fields.Complain(key, "below nothing");
        count = 0;
    }
}

}  // namespace pelto
