#include "tools/script/Commands.h"

namespace pelto {

void AddGameCommands([[maybe_unused]] ScriptRunner& runner) {
    // In the order in which `state` prints their keys.
}

}  // namespace pelto
