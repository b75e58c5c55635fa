#pragma once

namespace pelto::Clock {

/// Starts game time and real time from zero again, so that times round as they did on a fresh start. The calendar goes
/// on. For tools only, and only between scenes.
void Rewind();

}  // namespace pelto::Clock
