#pragma once

/// Checks the platform's own bookkeeping where a broken invariant would otherwise corrupt state without a sound: a
/// failed check writes the condition, file and line to the log and aborts. Checks are on where `PELTO_ASSERTIONS` is
/// defined (the dev and sanitize presets, and Debug builds) and cost nothing in release, where the condition is not
/// evaluated, so it must have no effect of its own.
namespace pelto::Log {

[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

#ifdef PELTO_ASSERTIONS
inline constexpr bool AssertionsOn = true;
#else
inline constexpr bool AssertionsOn = false;
#endif

}  // namespace pelto::Log

#ifdef PELTO_ASSERTIONS
#define PELTO_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::pelto::Log::AssertionFailed(#condition, __FILE__, __LINE__))
#else
// Still compiled, so that what only a check reads counts as used, but never run.
#define PELTO_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif
