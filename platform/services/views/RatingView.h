#pragma once

#include "platform/services/views/ServiceView.h"

namespace pelto {

class Button;
class Image;
class Sprite;

/// Asks for one to five stars. The handlers "Rate1" to "Rate5" choose, and "Send" reports the choice and closes.
class RatingView final : public ServiceView {
public:
    static constexpr std::string_view TemplateName = "RatingView";

    std::vector<Ref<Image>> stars;
    std::shared_ptr<Sprite> fullStar;
    std::shared_ptr<Sprite> emptyStar;
    Ref<Button> send;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

private:
    void Rate(int rating);
    void Send();

    int _rating = 0;
};

}  // namespace pelto
