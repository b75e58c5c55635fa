#pragma once

#include <vector>

#include "tools/levels/plan/Plan.h"
#include "tools/levels/source/Statement.h"

namespace pelto::maker {

/// Finds what would keep a castle from standing: parts that overlap, float, tip over or stick out of the world.
///
/// It weighs plain stacks only. Of parts that are welded, hinged or roped together it asks just that one of them is
/// held up, and it knows nothing of the shape of a tilted part, so the last word on those is the physics'.
std::vector<SourceError> Inspect(const Plan& plan);

}  // namespace pelto::maker
