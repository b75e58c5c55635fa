/*
 * Queues replies and runs them in the order posted.
 */
#include "platform/services/ServiceReplies.h"

#include <utility>
#include <vector>

#include "platform/base/Resettable.h"

namespace pelto {
namespace {

struct Replies {
    std::vector<std::function<void()>> waiting;
};
Resettable<Replies> replies;

}  // namespace

void ServiceReplies::Post(std::function<void()> reply) {
    replies->waiting.push_back(std::move(reply));
}

void ServiceReplies::Deliver() {
    // The queue is emptied before the first reply runs, so a reply may post another, which waits
    // for the next delivery.
    for (const auto& reply : std::exchange(replies->waiting, {})) {
        reply();
    }
}

}  // namespace pelto
