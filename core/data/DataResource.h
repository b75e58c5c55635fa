#pragma once

#include <string_view>

#include "platform/data/Fields.h"

namespace pelto {

/// Reads a packaged text of "Data" over a record, logging what is wrong with it. False when nothing was read, because
/// the text is missing, empty or not a JSON object.
bool ReadDataResource(RecordView record, std::string_view name, std::string_view subdir = {});

}  // namespace pelto
