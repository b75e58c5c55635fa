#pragma once

#include <string_view>

#include "platform/data/Json.h"

/// Events for the game's makers, appended as JSON lines to the file that the settings name. Without one they are
/// dropped.
namespace pelto::Analytics {

void Send(std::string_view event, Json::Object parameters = {});

}  // namespace pelto::Analytics
