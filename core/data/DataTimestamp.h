#pragma once

#include <chrono>
#include <cstdint>

namespace pelto {

class Fields;

/// A stored point in time. It is kept in UTC, so its age does not depend on the device's time zone.
struct DataTimestamp {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using DateTime = std::chrono::sys_time<Ticks>;

    int64_t time_utc = 0;  ///< 100-nanosecond ticks since 1601-01-01 00:00 UTC.

    DataTimestamp() = default;
    explicit DataTimestamp(DateTime dateTime) { SetDateTime(dateTime); }
    static DataTimestamp Now();

    DateTime GetDateTime() const;
    void SetDateTime(DateTime dateTime);

    /// Seconds from this moment until now; negative when the clock has been set back.
    double AgeSeconds() const;

    void Describe(Fields& fields);
};

}  // namespace pelto
