#include "tools/script/Commands.h"

#include "tools/script/InputCommands.h"

namespace pelto {

void AddGameCommands(ScriptRunner& runner) {
    // In the order in which `state` prints their keys.
    AddInputCommands(runner);
}

}  // namespace pelto
