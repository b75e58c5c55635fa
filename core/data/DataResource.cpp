/*
 * Fetches a packaged text, reads it into the caller's record and logs each problem under the
 * resource's name.
 */
#include "core/data/DataResource.h"

#include "core/resources/ResourceFactory.h"
#include "platform/base/Log.h"

namespace pelto {

bool ReadDataResource(RecordView record, std::string_view name, std::string_view subdir) {
    const std::string text = ResourceFactory::GetJson(name, subdir).value_or("");
    if (text.empty()) {
        return false;
    }
    const ReadResult result = ReadRecord(text, record);
    // Problems alone do not fail the read: the result depends on whether the text parsed.
    for (const std::string& problem : result.problems) {
        Log::Error(name, ": ", problem);
    }
    return result.parsed;
}

}  // namespace pelto
