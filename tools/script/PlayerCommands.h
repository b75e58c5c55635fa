#pragma once

namespace pelto {

class ScriptRunner;

/// `skip-tutorials`, `give`, `restart` and `setting`, and the state's `coins`, `gems`, `boosts` and `max_completed`.
void AddPlayerCommands(ScriptRunner& runner);

}  // namespace pelto
