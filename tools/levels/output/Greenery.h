#pragma once

#include "level/file/LevelBGType.h"

namespace pelto::maker {

class Plan;

/// Plants a few things that grow in that landscape behind a finished castle, and a tree for the festive season.
void PlantGreenery(Plan& plan, LevelBGType bg);

}  // namespace pelto::maker
