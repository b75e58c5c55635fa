#pragma once

#include "tools/sounds/Instruments.h"
#include "tools/sounds/Recipe.h"

namespace pelto::sounds {

/// Plays all the layers of a recipe together, and gives the result its room and its level.
Signal MixDown(const Recipe& recipe, RandomStream& dice);

}  // namespace pelto::sounds
