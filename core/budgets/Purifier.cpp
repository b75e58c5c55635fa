/*
 * Counts units spent within a window of frames.
 */
#include "core/budgets/Purifier.h"

#include "core/Engine.h"

namespace pelto {

void Purifier::Describe(Fields& fields) {
    fields("maxCountPerFrames", maxCountPerFrames);
    fields("numberOfFrames", numberOfFrames);
}

void Purifier::OnUpdate() {
    if (++_currentFrame >= numberOfFrames) {
        _currentCount = 0;
        _currentFrame = 0;
    }
}

bool Purifier::CanFit(int n) {
    if (Engine::levelBuildUpActive) {
        return true;
    }
    // Looks only at what is already spent: with a maximum of 3 and 2 spent, a request for 5 passes
    // and leaves 7.
    if (_currentCount >= maxCountPerFrames) {
        return false;
    }
    _currentCount += n;
    return true;
}

}  // namespace pelto
