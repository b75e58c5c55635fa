#pragma once

#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/scene/Callback.h"

/// Tells where an install came from and how far its player gets. Its events go to the analytics file; its keys do not.
namespace pelto::Attribution {

struct Setup {
    std::string developerKey;
    std::string secondKey;
    std::string applicationId;
    std::string conversionDataLabel;
};

enum class Notice { ConversionDataError, AppOpen, AppOpenFailure };

/// `receiver` gets the service's notices, with their text.
void Start(const Setup& setup, Callback<Notice, const std::string&> receiver);
void Send(std::string_view event, Json::Object parameters);

}  // namespace pelto::Attribution
