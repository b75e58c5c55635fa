#pragma once

#include "tools/script/ScriptRunner.h"

namespace pelto {

/// The text of a level file. A ".castle" source goes through the level maker first.
std::string ReadLevelFile(const std::filesystem::path& path);

/// Entering a battle, shooting in it, and how it stands.
void AddBattleCommands(ScriptRunner& runner);

/// Enters the level of that name or, given the text of a level file, that one. It plays the same whatever came before.
void EnterBattle(ScriptRunner& runner, const std::string& levelName, std::string levelText = {});

}  // namespace pelto
