#pragma once

#include "tools/script/ScriptRunner.h"

namespace pelto {

/// Adds every group of commands and state keys. Each group has a file of its own.
void AddGameCommands(ScriptRunner& runner);

}  // namespace pelto
