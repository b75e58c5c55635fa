#pragma once

#include "tools/script/ScriptRunner.h"

namespace pelto {

/// The state `story` (somebody is talking), `speech` (the text of a defender's bubble) and `tutorial`: `none`, `tap`
/// while one waits for a tap, otherwise `running`.
void AddStoryState(ScriptRunner& runner);

}  // namespace pelto
