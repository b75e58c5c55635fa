#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/file/DataInfoLevel.h"
#include "tools/levels/plan/Catalogue.h"
#include "tools/levels/source/Statement.h"

namespace pelto::maker {

struct CompiledLevel {
    DataInfoLevel info;
    std::optional<int> number;  ///< Its place in the campaign; without one it is on no map.
    int coins = 50;
    /// The author's word for why a required goal may still be open when the last defender falls, which ends the
    /// battle in a defeat however many shots are left. Without one, the maker refuses such a level on the map.
    std::string openGoals;
    std::vector<SourceError> errors;  ///< With any of these, the rest is unfinished.

    int CastleCount() const;
};

/// Turns the text of a ".castle" file into a level.
CompiledLevel CompileLevel(const std::string& name, const std::string& text, const Catalogue& catalogue);

}  // namespace pelto::maker
