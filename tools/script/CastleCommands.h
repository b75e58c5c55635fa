#pragma once

#include "tools/script/ScriptRunner.h"

namespace pelto {

/// `castle NAME|FILE.json [INDEX]` stands a castle up by itself, and `blast X Y [RADIUS]` sets off an explosion in it.
/// The state gets `level`, `sublevel`, `units`, `destruction`, `steady`, `drift`, `drift_but_mills`, `drifter` (the
/// block to blame) and `chunks`.
void AddCastleCommands(ScriptRunner& runner);

}  // namespace pelto
