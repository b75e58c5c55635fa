#pragma once

#include <string>
#include <vector>

#include "platform/data/Fields.h"

namespace pelto {

/// In bytes. The game saves names and identifiers: of levels, which are file names of at most 255 bytes, of players,
/// of achievements. A text beyond it was not written by the game.
constexpr std::size_t LongestName = 1024;

/// Cuts a name to `LongestName`, at the start of a character.
void CutName(std::string& name);

/// Lists a stored name. A longer one makes the text that holds it damaged, and the last good copy is read instead;
/// should there be none, it is cut to length, or it would be written again at every save.
void Name(Fields& fields, std::string_view key, std::string& name);
void Names(Fields& fields, std::string_view key, std::vector<std::string>& names);

}  // namespace pelto
