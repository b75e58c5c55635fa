#pragma once

#include "tools/script/ScriptRunner.h"

namespace pelto {

/// Playing through the campaign by taps alone: `travel`, `conquer`, `to-map` and `reach-map`.
void AddJourneyCommands(ScriptRunner& runner);

}  // namespace pelto
