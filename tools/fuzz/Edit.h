#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace pelto::fuzz {

/// Keys and list positions from the root of a text. It leads on through a string that itself holds JSON.
using Path = std::vector<std::string>;

/// One piece of damage to a text. It stands alone, so any edits can be left out to see which of them matter.
struct Edit {
    enum class Kind {
        Set,     ///< The place gets `value`.
        Remove,  ///< The place goes from its list or record.
        Repeat,  ///< The item is added to its list `count` times more.
        Splice,  ///< In the string at the place, `count` bytes from `offset` on give way to those of `value`.
    };

    Kind kind = Kind::Set;
    Path path;
    Json value;
    std::size_t offset = 0;
    std::size_t count = 0;

    /// Does nothing when an earlier edit has taken the place away.
    void ApplyTo(std::string& text) const;
    std::string Description() const;
};

std::string Edited(std::string text, std::span<const Edit> edits);

}  // namespace pelto::fuzz
