#pragma once

#include <string>
#include <vector>

#include "tools/levels/source/Statement.h"

namespace pelto::maker {

/// Turns a source text into its tree of statements. A statement's children are the lines indented under it, after those
/// listed behind a colon on its own line. Throws `SourceError`.
std::vector<Statement> ParseSource(const std::string& text);

}  // namespace pelto::maker
