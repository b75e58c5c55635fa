#pragma once

#include <string_view>

#include "level/file/SublevelJsonData.h"

namespace pelto {

/// Level files come from outside. Each of these says what is wrong with a record that would be built from `original`,
/// or nothing when it is sound.
namespace RecordChecks {

std::string_view Problem(const SimpleBlockJsonData& record, const SceneObject& original);
std::string_view Problem(const CastleBlockJsonData& record, const SceneObject& original);
std::string_view Problem(const BombBlockJsonData& record, const SceneObject& original);
std::string_view Problem(const FixedJointJsonData& record, const SceneObject& original);
std::string_view Problem(const RopeJointJsonData& record, const SceneObject& original);

}  // namespace RecordChecks

}  // namespace pelto
