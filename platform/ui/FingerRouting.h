#pragma once

namespace pelto {

/// A step of the frame: marks the fingers that are over the interface, and hands them and the wheel to its controls.
void RouteFingersToUi();

}  // namespace pelto
