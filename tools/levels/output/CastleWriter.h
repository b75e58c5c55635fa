#pragma once

#include "level/file/SublevelJsonData.h"
#include "tools/levels/plan/Plan.h"

namespace pelto::maker {

/// Adds a plan's objects to a castle's record. Returns the first id that is still free.
int WriteCastle(const Plan& plan, SublevelJsonData& castle);

}  // namespace pelto::maker
