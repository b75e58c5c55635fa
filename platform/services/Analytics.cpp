/*
 * Appends each event to the settings' file as one line of JSON, with its name and UTC time first.
 */
#include "platform/services/Analytics.h"

#include <fstream>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/services/Settings.h"

namespace pelto {

void Analytics::Send(std::string_view event, Json::Object parameters) {
    const std::string& path = Settings::Current().analytics_file;
    if (path.empty()) {
        return;
    }
    parameters.insert(parameters.begin(), {{"event", std::string(event)}, {"time_utc", Clock::UtcTicks()}});
    std::ofstream file(path, std::ios::app);
    // One test covers opening, writing and, thanks to the flush, errors that buffering would hide.
    if (!(file << Json(std::move(parameters)).Dump() + "\n" << std::flush)) {
        Log::Warning("Could not write to ", path);
    }
}

}  // namespace pelto
