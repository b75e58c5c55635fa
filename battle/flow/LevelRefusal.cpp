/*
 * Holds at most one refused level in a resettable slot, which Keep overwrites and Take empties, so
 * a second Take gives nothing.
 */
#include "battle/flow/LevelRefusal.h"

#include <utility>

#include "platform/base/Resettable.h"

namespace pelto {
namespace {

struct Untold {
    std::optional<LevelRefusal> refusal;
};
Resettable<Untold> untold;

}  // namespace

void LevelRefusal::Keep(LevelRefusal refusal) {
    untold->refusal = std::move(refusal);
}

std::optional<LevelRefusal> LevelRefusal::Take() {
    return std::exchange(untold->refusal, std::nullopt);
}

}  // namespace pelto
