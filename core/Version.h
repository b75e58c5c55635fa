#pragma once

namespace pelto {

/// As the title screen shows it.
inline constexpr char Version[] = "1.0.0";

}  // namespace pelto
