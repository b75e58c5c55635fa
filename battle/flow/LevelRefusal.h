#pragma once

#include <optional>
#include <string>

namespace pelto {

/// A level that the battle turned away, kept until the map that the battle leads back to tells the player why.
struct LevelRefusal {
    std::string title;   ///< The level's, as the player knows it.
    std::string reason;  ///< A sentence in the player's words.

    /// A later refusal replaces one that has not been told yet.
    static void Keep(LevelRefusal refusal);
    /// The one kept, which is then forgotten.
    static std::optional<LevelRefusal> Take();
};

}  // namespace pelto
