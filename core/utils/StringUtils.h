#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Math.h"

namespace pelto::StringUtils {

/// "WoodenChest" as "Wooden Chest", "Level1" as "Level 1".
std::string SplitByCapitalLetters(std::string_view text);

/// From "(1, 2.5, 3)". Nothing when the text is malformed.
std::optional<Vec3> parseVector3(std::string_view fromString);
std::optional<Quat> parseQuaternion(std::string_view fromString);

}  // namespace pelto::StringUtils
