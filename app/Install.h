#pragma once

#include <span>

/// The files of the person who is playing: their settings and their save.
namespace pelto::Install {

/// Reads the settings and opens the save in the user's data folder, or in the one that `--data DIR` names. False, after
/// saying why, when the game should not start.
bool Open(std::span<char*> commandLine);

}  // namespace pelto::Install
