#pragma once

#include <string>
#include <vector>

#include "core/data/CardType.h"
#include "core/data/LootType.h"
#include "level/file/LevelBGType.h"
#include "tools/levels/source/Statement.h"

namespace pelto::maker {

// The game's enumerations by their names. A wrong name fails the line with the list of the right ones.

CardType CardTypeNamed(const Statement& line, const std::string& name);
std::vector<CardType> CardTypesNamed(const Statement& line, const std::vector<std::string>& names);
LootType LootTypeNamed(const Statement& line, const std::string& name);
/// Without the "BG" at its end.
LevelBGType BackgroundNamed(const Statement& line, const std::string& name);

}  // namespace pelto::maker
