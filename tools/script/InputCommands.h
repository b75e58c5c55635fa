#pragma once

#include "platform/math/Math.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {

/// `tap`, `drag`, `pinch`, `back`, `press`, `monkey`, `expect-text` and the state's `controls`.
void AddInputCommands(ScriptRunner& runner);

/// For other commands. Points are pixels from the bottom left; both return after the frame in which the finger lifts.
void Tap(ScriptRunner& runner, const Vec2& pixel);
void Drag(ScriptRunner& runner, const Vec2& from, const Vec2& to, float seconds);
/// When the game has been asked to quit, quits it and opens it again on the same save; false if it had not.
bool ReopenIfQuit(ScriptRunner& runner);

}  // namespace pelto
