#pragma once

#include "tools/script/ScriptRunner.h"

namespace pelto {

/// `castle NAME|FILE.json [INDEX]` stands a castle up by itself, and `blast X Y [RADIUS]` sets off an explosion in it.
/// The state gets `level`, `sublevel`, `units`, `destruction`, `steady`, `drift` and `chunks`.
void AddCastleCommands(ScriptRunner& runner);

}  // namespace pelto
