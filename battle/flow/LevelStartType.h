#pragma once

namespace pelto {

/// The payload of `Events::StartGame`.
enum class LevelStartType { Start, StartWithBoost };

}  // namespace pelto
