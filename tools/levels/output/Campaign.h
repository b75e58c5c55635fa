#pragma once

#include <string>
#include <vector>

#include "tools/levels/output/LevelCompiler.h"

namespace pelto::maker {

/// The text of "LevelList", from which the game info takes its level list and the loot of each level. Throws
/// `std::runtime_error` when two levels claim one number.
std::string WriteLevelList(std::vector<const CompiledLevel*> levels);

}  // namespace pelto::maker
