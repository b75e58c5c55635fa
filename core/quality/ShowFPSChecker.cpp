/*
 * Copies the saved show_fps setting to the counter at start and whenever CheckFPS is called again.
 */
#include "core/quality/ShowFPSChecker.h"

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "platform/ui/FrameRateCounter.h"

namespace pelto {

void ShowFPSChecker::CheckFPS() {
    if (FrameRateCounter* counter = Get<FrameRateCounter>()) {
        counter->SetEnabled(Engine::GameState().ui.show_fps);
    }
}

}  // namespace pelto
