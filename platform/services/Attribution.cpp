/*
 * Passes events on to Analytics with the application's id added; Start must come first, as it
 * stores that id.
 */
#include "platform/services/Attribution.h"

#include "platform/base/Resettable.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/ServiceReplies.h"

namespace pelto {
namespace {

struct AttributionState {
    std::string applicationId;
};
Resettable<AttributionState> state;

}  // namespace

void Attribution::Start(const Setup& setup, Callback<Notice, const std::string&> receiver) {
    state->applicationId = setup.applicationId;
    if (!Device::IsNetworkReachable()) {
        const std::string text = "No conversion data for " + setup.conversionDataLabel + ": offline";
        // The lambda holds copies, since `text` and the parameter end with Start. When the network
        // is reachable, Start posts no notice.
        ServiceReplies::Post([receiver, text] { receiver(Notice::ConversionDataError, text); });
    }
}

void Attribution::Send(std::string_view event, Json::Object parameters) {
    parameters.emplace_back("application", state->applicationId);
    Analytics::Send(event, std::move(parameters));
}

}  // namespace pelto
