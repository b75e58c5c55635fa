/*
 * Lets the player pick a number of stars, then reports it to analytics and closes. Rate keeps the
 * latest choice in `_rating` and enables the send button; Send reads it from there.
 */
#include "platform/services/views/RatingView.h"

#include "platform/render/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pelto {
namespace {

constexpr int MostStars = 5;

}  // namespace

void RatingView::Describe(Fields& fields) {
    fields("stars", stars);
    fields("fullStar", fullStar);
    fields("emptyStar", emptyStar);
    fields("send", send);
}

void RatingView::DescribeHandlers(Handlers& handlers) {
    ServiceView::DescribeHandlers(handlers);
    handlers("Send", [this] { Send(); });
    for (int rating = 1; rating <= MostStars; ++rating) {
        // The rating is captured by value, as the loop variable moves on before a handler runs.
        handlers(Concat("Rate", rating), [this, rating] { Rate(rating); });
    }
}

void RatingView::Rate(int rating) {
    _rating = rating;
    for (int index = 0; index < std::ssize(stars); ++index) {
        // A rating of 3 fills the stars at 0, 1 and 2.
        stars[index]->sprite = index < rating ? fullStar : emptyStar;
    }
    send->interactable = true;
}

void RatingView::Send() {
    Analytics::Send("rating", {{"stars", _rating}});
    Close();
}

}  // namespace pelto
