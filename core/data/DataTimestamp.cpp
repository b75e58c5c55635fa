/*
 * Converts between a stored tick count and a time point, both counted from the start of 1601, and
 * measures age against the clock.
 */
#include "core/data/DataTimestamp.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/data/Fields.h"

namespace pelto {
namespace {

constexpr DataTimestamp::DateTime Epoch = std::chrono::sys_days(std::chrono::year(1601) / 1 / 1);

}  // namespace

DataTimestamp DataTimestamp::Now() {
    DataTimestamp now;
    now.time_utc = Clock::UtcTicks();
    return now;
}

// A negative count reads as the epoch itself: -5 gives 1601-01-01 00:00.
DataTimestamp::DateTime DataTimestamp::GetDateTime() const {
    // A save may hold any number, and a hugely negative one would overflow.
    return Epoch + Ticks(std::max<int64_t>(time_utc, 0));
}

void DataTimestamp::SetDateTime(DateTime dateTime) {
    time_utc = (dateTime - Epoch).count();
}

// Both moments pass through the clamp in `GetDateTime`, so their difference cannot overflow on a
// damaged negative count.
double DataTimestamp::AgeSeconds() const {
    return std::chrono::duration<double>(Now().GetDateTime() - GetDateTime()).count();
}

void DataTimestamp::Describe(Fields& fields) {
    fields("time_utc", time_utc);
}

}  // namespace pelto
