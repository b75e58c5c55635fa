/*
 * Closes a service's screen from its handler or the back key.
 */
#include "platform/services/views/ServiceView.h"

#include "platform/input/Input.h"

namespace pelto {

void ServiceView::DescribeHandlers(Handlers& handlers) {
    handlers("Close", [this] { Close(); });
}

void ServiceView::OnUpdate() {
    if (Input::ConsumeBack()) {
        Close();
    }
}

// The callback is taken out before it runs, so it cannot run twice if it leads back here.
void ServiceView::Close() {
    Object().SetActive(false);
    Object().Destroy();
    std::exchange(_onClosed, nullptr)();
}

}  // namespace pelto
