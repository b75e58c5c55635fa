/*
 * Fills a strip of product cards on its first showing, then refreshes the free chest and follows
 * the fingers in each update. While a finger is down, scrolling_start_position holds where the
 * strip stood when the touch was first seen; once no finger is left, the distance moved decides
 * whether the strip glides to an end. Positions are shares of the strip, with 0 for the beginning
 * and 1 for the end. A touch or a jump cancels a running glide, so the two do not pull against
 * each other.
 */
#include "meta/shop/ShopCoinsPanel.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/products/DataGameProduct.h"
#include "core/data/products/DataGameProductSet.h"
#include "core/data/products/DataGameProducts.h"
#include "core/services/AdManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "meta/common/Notices.h"
#include "meta/shop/ShopProductCard.h"
#include "platform/animation/Ease.h"
#include "platform/input/Fingers.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace pelto {
namespace {

// Shares of the strip.
constexpr float NearEnd = 0.2f;
// A smaller move starts no snap: a strip dragged from 0.4 to 0.405 stays at 0.405.
constexpr float ShortestSwipe = 0.01f;

// Pairs cards and products by position and stops at the end of the shorter list. With three cards
// and five products the last two products are not shown; with spare cards, those are left as they
// were.
void FillCards(const std::vector<Ref<ShopProductCard>>& cards, const DataGameProductSet& products) {
    for (std::size_t i = 0; i < std::min(cards.size(), products.items.size()); ++i) {
        cards[i]->Init(products.items[i]);
    }
}

}  // namespace

void ShopCoinsPanel::Describe(Fields& fields) {
    fields("scroll_rect", scroll_rect);
    fields("scroll_left_button", scroll_left_button);
    fields("scroll_right_button", scroll_right_button);
    fields("gem_cards", gem_cards);
    fields("boost_cards", boost_cards);
    fields("pack_card", pack_card);
    fields("pack_product_id", pack_product_id);
    fields("free_chest_card", free_chest_card);
    fields("free_chest_card_subtitle", free_chest_card_subtitle);
    fields("free_chest_red_circle", free_chest_red_circle);
    fields("scrolling_speed", scrolling_speed);
}

void ShopCoinsPanel::DescribeHandlers(Handlers& handlers) {
    handlers("ScrollToBeginningTapped", [this] { ScrollToBeginningTapped(); });
    handlers("ScrollToEndTapped", [this] { ScrollToEndTapped(); });
}

void ShopCoinsPanel::OnUpdate() {
    UpdateFreeChestTimer();
    // The left button shows beyond 0.8 and the right one below 0.2, so neither shows in between.
    scroll_left_button->SetActive(Scrolled() > 1 - NearEnd);
    scroll_right_button->SetActive(Scrolled() < NearEnd);
    if (!Fingers::All().empty()) {
        tween.Cancel();
        // Later updates of the same touch keep the first position, so the swipe is measured over
        // its whole length.
        scrolling_start_position = scrolling_start_position.value_or(Scrolled());
    } else if (scrolling_start_position) {
        CheckSwipe();
    }
}

void ShopCoinsPanel::Show() {
    Object().SetActive(true);
    if (!std::exchange(initialized, true)) {
        InitCards();
    }
}

void ShopCoinsPanel::ScrollToBeginningTapped() {
    ScrollToBeginning();
    SoundManager::PlayOneShot(Sounds::scroll_left);
}

void ShopCoinsPanel::ScrollToEndTapped() {
    ScrollToEnd();
    SoundManager::PlayOneShot(Sounds::scroll_right);
}

void ShopCoinsPanel::StopScroll() {
    scrolling_start_position.reset();
}

// UpdateFreeChestTimer stops calling this while the cooldown runs and writes the countdown
// instead. ShopWindow::OnVideoWatched therefore calls it directly, so that the red circle is
// worked out again after a video.
void ShopCoinsPanel::UpdateFreeChestCard() {
    const bool capped = AdManager::IsRewardVideoCapped(AdManager::shop);
    free_chest_card->titleText->SetText(capped ? "Limit Reached" : "Free Chest!");
    free_chest_card->countText->SetText(Concat(Engine::GameInfo().settings.shop_gem_reward, ShopProductCard::GemCode));
    free_chest_card_subtitle->Object().SetActive(capped);
    free_chest_red_circle->SetActive(!capped && !AdManager::FreeChestCooldownActive());
}

void ShopCoinsPanel::InitCards() {
    const DataGameProducts& products = Engine::GameProducts();
    FillCards(boost_cards, products.boosts);
    FillCards(gem_cards, products.gems);
    InitPacks();
    UpdateFreeChestCard();
}

void ShopCoinsPanel::InitPacks() {
    // The template writes the pack's boosts with their icon ("+10"), so only the badge is set here.
    if (const DataGameProduct* pack = Engine::GameProducts().offers.GetItem(pack_product_id)) {
        pack_card->Init(*pack);
    }
    pack_card->Object().FindObject("XOffBadge", Search::All)->SetActive(Engine::GameInfo().settings.xmas);
}

void ShopCoinsPanel::UpdateFreeChestTimer() {
    if (!AdManager::FreeChestCooldownActive()) {
        UpdateFreeChestCard();
        return;
    }
    free_chest_card_subtitle->Object().SetActive(true);
    free_chest_card_subtitle->SetText(Notices::ShopVideoCountdown());
}

float ShopCoinsPanel::Scrolled() const {
    return scroll_rect->NormalizedPosition().x;
}

// The glide and the pending swipe are dropped before the strip is moved. Otherwise the glide would
// go on writing its own positions, or the jump would be measured as part of a swipe.
void ShopCoinsPanel::JumpTo(float position) {
    tween.Cancel();
    StopScroll();
    scroll_rect->SetNormalizedPosition({position, 0});
}

// Called only with a start position set. The distance is taken before StopScroll clears that
// position, and clearing it keeps the next update from checking the same swipe again.
void ShopCoinsPanel::CheckSwipe() {
    const float moved = Scrolled() - *scrolling_start_position;
    StopScroll();
    if (std::abs(moved) < ShortestSwipe) {
        return;
    }
    const float target = moved > 0 ? 1 : 0;
    // Time is the distance left over twice the speed: from 0.4 to 1 at speed 1 it is 0.6 / 1 / 2 =
    // 0.3. The speed must be above 0.
    tween = Tween::Value(*this, Scrolled(), target, std::abs(Scrolled() - target) / scrolling_speed / 2,
                         [this](float x) {
                             scroll_rect->SetNormalizedPosition({x, 0});
                         })
                .SetEase(Ease::OutCubic)
                .SetRealTime();
}

}  // namespace pelto
