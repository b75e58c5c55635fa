#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace pelto {

class Label;
class ScrollView;
class ShopProductCard;

/// The treasure page: a strip of product cards that snaps to either end after a swipe.
class ShopCoinsPanel : public Component {
public:
    static constexpr float Middle = 0.6f;  ///< A share of the strip.

    Ref<ScrollView> scroll_rect;
    Ref<SceneObject> scroll_left_button;
    Ref<SceneObject> scroll_right_button;
    std::vector<Ref<ShopProductCard>> gem_cards;
    std::vector<Ref<ShopProductCard>> boost_cards;
    Ref<ShopProductCard> pack_card;
    std::string pack_product_id;
    Ref<ShopProductCard> free_chest_card;
    Ref<Label> free_chest_card_subtitle;
    Ref<SceneObject> free_chest_red_circle;
    float scrolling_speed = 1;  ///< Half the lengths of the strip that a snap covers in a second.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnUpdate() override;

    void Show();
    void ScrollToBeginning() { JumpTo(0); }
    void ScrollToMiddle() { JumpTo(Middle); }
    void ScrollToEnd() { JumpTo(1); }
    void ScrollToBeginningTapped();
    void ScrollToEndTapped();
    void StopScroll();
    void UpdateFreeChestCard();

private:
    void InitCards();
    void InitPacks();
    void UpdateFreeChestTimer();
    float Scrolled() const;
    void JumpTo(float position);
    void CheckSwipe();

    bool initialized = false;
    std::optional<float> scrolling_start_position;  ///< While a finger is down.
    TweenHandle tween;
};

}  // namespace pelto
