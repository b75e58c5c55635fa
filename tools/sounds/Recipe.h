#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Random.h"

namespace pelto::sounds {

struct RecipeError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One line of a recipe: a word, then settings.
struct Line {
    std::string word;
    std::map<std::string, std::string> settings;

    /// A range gives another number each time.
    float Number(const std::string& key, float fallback, RandomStream& dice) const;
    std::string Text(const std::string& key, const std::string& fallback = {}) const;
};

struct Recipe {
    Line head;
    std::vector<Line> layers;
};

std::vector<Recipe> ReadRecipes(std::string_view text);
/// A plain number, or the pitch of a note such as "F#4" or "Bb3".
float ParseValue(std::string_view text);

}  // namespace pelto::sounds
