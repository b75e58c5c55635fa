/*
 * Opens the rating view and leaves everything else to it.
 */
#include "platform/services/RatingPrompt.h"

#include "platform/services/views/RatingView.h"

namespace pelto {

void RatingPrompt::Show() {
    ServiceView::Open<RatingView>();
}

}  // namespace pelto
