#pragma once

namespace pelto::CrashReport {

/// From now on a crash, or the profiling timer running out, prints a trace that addr2line can read and exits with 1.
void Install();

}  // namespace pelto::CrashReport
