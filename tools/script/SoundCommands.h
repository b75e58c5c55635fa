#pragma once

namespace pelto {

class ScriptRunner;

/// `listen`, which starts capturing the mixed sound afresh, and `save-sound PATH`, which writes it as a WAV file. The
/// state keys `sound_peak` (a share of full scale) and `sound_seconds` describe what has been captured.
void AddSoundCommands(ScriptRunner& runner);

}  // namespace pelto
