#pragma once

#include <functional>

/// Outside services never answer from inside the request, so neither do the local ones: their answers wait here for the
/// next frame.
namespace pelto::ServiceReplies {

void Post(std::function<void()> reply);
/// Called by the main loop.
void Deliver();

}  // namespace pelto::ServiceReplies
