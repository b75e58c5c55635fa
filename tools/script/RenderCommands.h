#pragma once

namespace pelto {

class ScriptRunner;

/// `screenshot PATH`, `draw` (a frame that is only counted) and `quality LEVEL`, and the state key `draw_calls`.
void AddRenderCommands(ScriptRunner& runner);

}  // namespace pelto
