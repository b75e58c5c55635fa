#pragma once

#include "tools/script/ScriptRunner.h"

namespace pelto {

/// Playing through the campaign by taps alone: `travel` and `conquer`.
void AddJourneyCommands(ScriptRunner& runner);

}  // namespace pelto
