/*
 * Empties a chest on screen, from the panel's creation in ShowNewChestPanel to its destruction in
 * LootGiven. Next takes items off _items and hands them to SpawnCard or SpawnSimple, whose delayed
 * calls come back to Next until the queue is empty. Beside this loop run a countdown for the
 * doubling offer and a poll that closes the panel once both are through. The saved balances are
 * raised in DoubleLoot, after a watched video. Card steps share one TweenSequence and counters one
 * TweenController, so that SpeedUpTap can finish them at once.
 */
#include "meta/chests/OpeningChestPanel.h"

#include "battle/camera/CameraController.h"
#include "battle/rewards/Loot.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/results/LevelFinishedPanel.h"
#include "battle_ui/results/VictoryPanelUI.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/Engine.h"
#include "core/data/info/DataInfoChest.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/ImageHighlighter.h"
#include "core/interface/UIUtils.h"
#include "core/pool/ObjectPool.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/resources/ResourceFactory.h"
#include "core/services/AdManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/tweens/TweenSequence.h"
#include "core/utils/CommonUtils.h"
#include "meta/chests/ChestAnimation.h"
#include "meta/common/Notices.h"
#include "meta/map/LS.h"
#include "meta/shop/BlueprintCard.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTween.h"

namespace pelto {
namespace {

// Seconds.
constexpr float OpeningDelay = 0.5f;
// Before the step in Next that looks whether the chest is empty and its rays can go.
constexpr float ItemDelay = 0.125f;
/// Seconds a turned card stays before it joins the row.
constexpr float AdmireSeconds = 0.25f;
/// Seconds from a card's arrival in the row to the next item.
constexpr float AfterCardSeconds = 0.1f;
/// Units a turned card is nudged to the right, so that its row lays its labels out afresh.
constexpr float LayoutNudge = 0.1f;
// Between two looks at whether the panel may close by itself.
constexpr float AutoCloseInterval = 0.1f;
/// From one counter to the next, in their widths.
constexpr float WidgetPitch = 1.25f;
/// Widths of the spacers beside the double button, with it and without it.
constexpr float SpacerBesideButton = 10;
constexpr float SpacerWithoutButton = 80;
/// Seconds, before the speed-up, between a currency's arrival and the next item.
constexpr float AfterCurrencySeconds = 0.1f;
/// Seconds in which the note of a blueprint not yet unlocked comes in, stays and fades out.
constexpr float NewBlueprintFadeIn = 0.1f;
constexpr float NewBlueprintShown = 0.5f;
constexpr float NewBlueprintFadeOut = 1;

/// Moves an item to its place in a row centred on the marker, and gives it the marker's scale.
void PlaceInRow(UiRect& item, const UiRect& marker, std::size_t index, std::size_t count, float pitch, float seconds) {
    // The count must be at least 1, which the callers ensure by looping over the row itself. The
    // halving is done in float, so an even row straddles the marker: at a pitch of 90, two items
    // go to -45 and 45, three to -90, 0 and 90.
    const float x = pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
    // An item already in the row may still be moving to its earlier place, and that tween has to
    // go before the new one starts.
    Tween::CancelAll(item.Object());
    UiTween::Move(item, marker.AnchoredPosition() + Vec2(x, 0), seconds).SetEase(Ease::OutQuad);
    Tween::Scale(item.Object(), marker.Object().LocalScale(), seconds).SetEase(Ease::OutQuad);
}

}  // namespace

void OpeningChestPanel::Describe(Fields& fields) {
    fields("chest", chest);
    fields("chestImageRT", chestImageRT);
    fields("titleTxt", titleTxt);
    fields("lootNumberCircle", lootNumberCircle);
    fields("lootNumberTxt", lootNumberTxt);
    fields("cardsContent", cardsContent);
    fields("cardMarker", cardMarker);
    fields("cardPrefab", cardPrefab);
    fields("newBlueprintMsg", newBlueprintMsg);
    fields("coinSpawner", coinSpawner);
    fields("gemSpawner", gemSpawner);
    fields("boostSpawner", boostSpawner);
    fields("top_widget_pos", top_widget_pos);
    fields("double_button", double_button);
    fields("left_layout_element", left_layout_element);
    fields("right_layout_element", right_layout_element);
    fields("videoButtonTimerTxt", videoButtonTimerTxt);
    fields("coinSpawnTime", coinSpawnTime);
    fields("speedUpCoefficient", speedUpCoefficient);
    fields("delay_seconds", delay_seconds);
    fields("initial_scale", initial_scale);
    fields("scale_to", scale_to);
    fields("y_offset", y_offset);
    fields("tween_type", tween_type);
    fields("rotateTweenTime", rotateTweenTime);
    fields("popUpTweenTime", popUpTweenTime);
    fields("waitingTweenTime", waitingTweenTime);
    fields("card_disappear_tween_time", card_disappear_tween_time);
    fields("cardMargin", cardMargin);
    fields("widget_width", widget_width);
    fields("reposition_time", reposition_time);
}

void OpeningChestPanel::DescribeHandlers(Handlers& handlers) {
    handlers("DoubleItTap", [this] { DoubleItTap(); });
    handlers("SpeedUpTap", [this] { SpeedUpTap(); });
}

OpeningChestPanel* OpeningChestPanel::Instance() {
    return _instance;
}

void OpeningChestPanel::ShowNewChestPanel(const Loot& loot, Action on_complete, bool dont_double) {
    if (const VictoryPanelUI* victory =
            Engine::gameUIController ? Engine::gameUIController->levelFinishedPanel->victory_panel.Get() : nullptr) {
        victory->Object().SetActive(false);
    }
    _instance =
        Scene::Instantiate<OpeningChestPanel>(ResourceFactory::GetPrefab("OpeningChestPanel"), Engine::workCanvas);
    // Init fills _items before Open shows their number and schedules Next, which does nothing on
    // an empty queue.
    _instance->Init(loot);
    _instance->Open(std::move(on_complete), dont_double);
}

void OpeningChestPanel::DoubleItTap() {
    // The flag is not set back, so a panel asks for one video at most, whatever becomes of it.
    if (std::exchange(double_tapped, true)) {
        return;
    }
    double_loot_video_active = true;
    can_close = false;
    // Ends the countdown and the closing poll, so the panel cannot close itself during the video.
    // Neither is started again: from here on it closes through SpeedUpTap.
    StopInvokes();
    SoundManager::PlayOneShot(Sounds::click_positive);
    double_button->SetActive(false);
    const Action ended{this, [this] { double_loot_video_active = false; }};
    // The reward is the player's even if the panel has gone by the time it comes.
    const auto watched = [self = Ref(this), loot = Engine::lastLoot] {
        DoubleLoot(*loot);
        if (self) {
            self->ShowDoubled();
        }
    };
    // The reward belongs to the process, but the other two callbacks belong to this panel, since
    // they only let SpeedUpTap work again.
    AdManager::ShowRewardVideo(AdManager::double_loot, {Owner::Process(), watched}, ended, ended);
}

// Closes the panel at once, even with items still in the chest. Those are never shown, which is
// why the loot has to be saved beforehand.
void OpeningChestPanel::SpeedUpTap() {
    if (double_loot_video_active) {
        return;
    }
    // What is on its way arrives at once: the coins land in their counters and a rising card joins the row.
    _tc->CompleteAllImmediately();
    Sequence().SetScale(1 / speedUpCoefficient);
    Sequence().CompleteAll();
    chest->CompleteAnimations();
    SoundManager::PlayOneShot(Sounds::click_positive);
    // Comes after CompleteAll, because a card that joins the row there schedules Next, and that
    // call has to go as well.
    CancelCalls();
    Tween::CancelAll(Object());
    LS::LockTaps();
    LootGiven();
}

void OpeningChestPanel::Init(const Loot& loot) {
    chest->Init();
    chest->SetChestType(loot.GetLootChestType());
    SetLoot(loot);
}

void OpeningChestPanel::SetLoot(const Loot& loot) {
    _items.assign(loot.ExpandedLoot().items.begin(), loot.ExpandedLoot().items.end());
    _new_cards = loot.NewCards();
    // A copy, so that DoubleLoot can later change its amounts while the caller's loot stays as it
    // was.
    Engine::lastLoot = std::make_shared<Loot>(loot);
    SetTitle(Notices::ChestName(loot.GetLootChestType()));
    UpdateLootCount();
}

void OpeningChestPanel::SetTitle(const std::string& text) {
    titleTxt->SetText(text);
}

void OpeningChestPanel::Open(Action action, bool dont_double) {
    if (std::exchange(looting_started, true)) {
        return;
    }
    on_complete = std::move(action);
    Show();
    titleTxt->Object().SetActive(false);
    // Show has just turned this off, so it has to be turned on after that call for the collected
    // cards to be seen.
    cardsContent->SetActive(true);
    UpdateLootCount();
    CallAfter("StartOpening", OpeningDelay, [this] { chest->StartOpening(); });
    // The chest starts to open after 0.5 seconds and the first item leaves it after 1, which gives
    // the opening half a second's lead.
    CallAfter("Next", 2 * OpeningDelay, [this] { Next(); });
    StopInvokes();
    // Without the offer there is neither countdown nor poll, so the panel stays until SpeedUpTap
    // closes it.
    if (dont_double || AdManager::IsRewardVideoCapped(AdManager::double_loot)) {
        ShowDoubleButton(false);
        return;
    }
    ShowDoubleButton(true);
    UpdateVideoButtonTimer();
    CallEvery("VideoButtonTimer", 0, 1, [this] { VideoButtonTimer(); });
    CallEvery("CheckAutoClose", 0, AutoCloseInterval, [this] { CheckAutoClose(); });
}

void OpeningChestPanel::Show() {
    cardsContent->SetActive(false);
    Object().SetActive(true);
    if (const Camera* particles = Engine::camera ? Engine::camera->ParticleCamera() : nullptr) {
        particles->Object().SetActive(true);
    }
}

void OpeningChestPanel::ShowDoubleButton(bool f) {
    double_button->SetActive(f);
    for (UiRect* spacer : {left_layout_element.Get(), right_layout_element.Get()}) {
        // Either spacer may be missing. One that is there keeps its height and changes only its
        // width.
        if (spacer) {
            spacer->SetSize({f ? SpacerBesideButton : SpacerWithoutButton, spacer->Height()});
        }
    }
}

void OpeningChestPanel::UpdateVideoButtonTimer() {
    videoButtonTimerTxt->SetText(Notices::Countdown(delay_seconds));
}

// Counts down in the field itself. From 10, the tenth call reaches 0, permits CheckAutoClose to
// act and cancels the countdown.
void OpeningChestPanel::VideoButtonTimer() {
    --delay_seconds;
    UpdateVideoButtonTimer();
    if (delay_seconds <= 0) {
        can_close = true;
        CancelCall("VideoButtonTimer");
    }
}

void OpeningChestPanel::CheckAutoClose() {
    // The offer can run out before the last item is taken or after it, so the two conditions are
    // polled together instead of closing on either event.
    if (can_close && _items.empty()) {
        LootGiven();
    }
}

void OpeningChestPanel::StopInvokes() {
    CancelCall("VideoButtonTimer");
    CancelCall("CheckAutoClose");
}

void OpeningChestPanel::UpdateLootCount() {
    lootNumberCircle->SetActive(!_items.empty());
    lootNumberTxt->SetText(std::to_string(_items.size()));
}

TweenSequence& OpeningChestPanel::Sequence() const {
    return *Get<TweenSequence>();
}

// Takes the next item out of the chest. It does not loop: a card or a currency schedules the
// following call once its own animation has had its time, and an empty queue ends the run.
void OpeningChestPanel::Next() {
    if (_items.empty()) {
        return;
    }
    const DataInfoLootItem item = _items.front();
    _items.pop_front();
    UpdateLootCount();
    chest->SpitOutAnimation();
    // The queue is tested when the sequence reaches this step, not now, so coins passed over in
    // the meantime no longer count as being in the chest.
    Sequence().AddWithDelay(ItemDelay, [this] {
        if (_items.empty()) {
            chest->DisableRays();
        }
    });
    // With Coins, Coins, Gems in the queue, one call from outside goes through all three and ends
    // by spawning the gems.
    if (item.type == LootType::Coins) {
        // Coins go to the balance unseen: the chest shows what is rarer.
        Next();
    } else if (item.type == LootType::Cards) {
        state = State::SpitOutAnimation;
        SpawnCard(item.cardType, item.countMin, std::ranges::count(_new_cards, item.cardType) > 0);
    } else if (!DataInfoChest::IsChest(item.type)) {
        state = State::SimpleSpawn;
        SpawnSimple(item.countMin, item.type);
    }
}

void OpeningChestPanel::SpawnSimple(int count, LootType type) {
    LootSpawner& counter = type == LootType::Boost  ? *boostSpawner
                           : type == LootType::Gems ? *gemSpawner
                                                    : *coinSpawner;
    SoundManager::PlayOneShot(SoundManager::LevelSoundList().ui_check_open_gems);
    widgets.emplace_back(counter);
    counter.SetTweenController(_tc);
    counter.Init();
    counter.Reset();
    // The queued items keep their single amounts after a video, so the doubling is applied here: 5
    // gems fly as 10 once _doubled is set. Counters already on show are dealt with in ShowDoubled.
    counter.Spawn(chestImageRT->Position(), static_cast<float>(count * (_doubled ? 2 : 1)), true);
    // The counters are moved only after the spawn time. With the defaults the next item follows
    // after 1 + 0.1 / 2 = 1.05 seconds. The coefficient is a divisor and must not be zero.
    CallAfter("Next", coinSpawnTime, [this] {
        RepositionWidgets();
        CallAfter("Next", AfterCurrencySeconds / speedUpCoefficient, [this] { Next(); });
    });
}

void OpeningChestPanel::RepositionWidgets() {
    std::vector<UiRect*> shown;
    for (const Ref<LootSpawner>& counter : widgets) {
        // Counters that are gone or hidden take no place, so the row closes up around those that
        // remain.
        if (counter && counter->Object().IsActive()) {
            shown.push_back(counter->Get<UiRect>());
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        PlaceInRow(*shown[i], *top_widget_pos, i, shown.size(), WidgetPitch * widget_width, reposition_time);
    }
}

// Builds the card's whole journey as steps of the shared sequence: out of the chest, over onto its
// face, then into the row. The steps hold references to the pooled object, which must therefore
// last until they have run.
void OpeningChestPanel::SpawnCard(CardType type, int count, bool new_card) {
    SceneObject& object = *ObjectPool::CreateLocal(cardPrefab, &Object());
    BlueprintCard& card = *object.Get<BlueprintCard>();
    current_card = &card;
    UiRect& rect = *object.Get<UiRect>();
    card.ShowInfo(false);
    card.SetInfo(type, count);
    card.SetQuestionFace();
    object.SetLocalScale(initial_scale);
    object.SetPosition(chestImageRT->Position());
    // Stays hidden until the sequence gets to the card, as the step queued in Next comes before
    // it.
    object.SetActive(false);
    TweenSequence& sequence = Sequence();
    sequence.Add([&object] { object.SetActive(true); });
    // The target height is worked out now, from the place SetPosition has just given the card at
    // the chest, so that call has to come first.
    sequence.AddAtTheSameTime(
        UiTween::MoveY(rect, rect.AnchoredPosition().y + y_offset, popUpTweenTime).SetEase(tween_type));
    sequence.AddAtTheSameTime(Tween::Scale(object, scale_to, popUpTweenTime));
    // The face changes as the card narrows, so that it has turned over once it is edge-on.
    sequence.AddWithDelay(waitingTweenTime, Tween::Scale(object, scale_to * Vec3(0.01f, 1, 1), rotateTweenTime / 2));
    sequence.AddAtTheSameTime([this, &card, new_card] { Reveal(card, new_card); });
    // The turn is split into two halves, 0.175 seconds each by default. The first narrows the card
    // to a hundredth of its width and this one widens it again.
    sequence.AddWithDelay(rotateTweenTime / 2, Tween::Scale(object, scale_to, rotateTweenTime / 2));
    sequence.Add([this, &card, &rect] {
        card.ShowInfo(true);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(LayoutNudge, 0));
        state = State::CardWaiting;
    });
    // The empty step only takes up time: it holds back the completion below, and with it the move
    // to the row.
    sequence.AddWithDelay(AdmireSeconds, [] {});
    sequence.SetOnComplete([this, &rect] { MoveCardToCollected(rect); });
}

void OpeningChestPanel::Reveal(BlueprintCard& card, bool new_card) {
    card.SetCardFace();
    card.Object().Find<ImageHighlighter>(Search::All)->Blink();
    if (new_card) {
        AnnounceNewBlueprint();
    }
}

// Fades the note in over 0.1 seconds, holds it for 0.5 and fades it out over 1, about 1.6 seconds
// in all. The object stays active afterwards, with an alpha of 0.
void OpeningChestPanel::AnnounceNewBlueprint() {
    newBlueprintMsg->SetActive(true);
    UIUtils::TweenAlpha(*newBlueprintMsg, 0, 1, NewBlueprintFadeIn);
    CallAfter("FadeNewBlueprint", NewBlueprintFadeIn, [this] {
        // From 1: the fade in may have a frame to go, and this fade stops it.
        UIUtils::TweenAlpha(*newBlueprintMsg, 1, 0, NewBlueprintFadeOut, {.delay = NewBlueprintShown});
    });
}

void OpeningChestPanel::MoveCardToCollected(UiRect& card) {
    state = State::None;
    current_card = nullptr;
    card.Object().SetParent(cardsContent);
    collected.emplace_back(card);
    // The whole row is laid out again for each new card, since its centre stays on the marker. If
    // the marker is 100 wide at scale 0.5 and the margin is 10, the pitch is 60: a lone card at 0
    // moves to -30 and the second goes to 30.
    for (std::size_t i = 0; i < collected.size(); ++i) {
        PlaceInRow(*collected[i], *cardMarker, i, collected.size(),
                   cardMarker->Width() * cardMarker->Object().LocalScale().x + cardMargin, card_disappear_tween_time);
    }
    // By default 0.2 + 0.1 = 0.3 seconds, so the row has settled before another item comes out.
    CallAfter("Next", card_disappear_tween_time + AfterCardSeconds, [this] { Next(); });
}

// Adds the loot's gems and boosts to the balances a second time, the first having been saved
// before the panel opened. A balance of 120 that already includes 20 gems becomes 140. It is
// static and uses no member, so it can run after the panel has gone.
void OpeningChestPanel::DoubleLoot(Loot& loot) {
    CommonUtils::Print("Doubling the loot");
    SoundManager::PlayOneShot(Sounds::gems_reward);
    DataGameState& state = Engine::GameState();
    state.gems += loot.Gems();
    state.boosts += loot.Boosts();
    state.SetDirty();
    state.Synchronize();
    if (loot.Gems() > 0) {
        AnalyticsManager::ResourceReceived(loot.Gems(), state.gems, "coin", "chest_double_loot", false);
    }
    if (loot.Boosts() > 0) {
        AnalyticsManager::ResourceReceived(loot.Boosts(), state.boosts, "boost", "chest_double_loot", false);
    }
    // Doubled last, because the balances and the reports above need the single amounts.
    loot.SetGems(2 * loot.Gems());
    loot.SetBoosts(2 * loot.Boosts());
}

void OpeningChestPanel::ShowDoubled() {
    double_loot_video_active = false;
    // Makes SpawnSimple double the items still to come, while the loop below doubles the counters
    // already shown.
    _doubled = true;
    // A counter shown twice is listed twice, and doubled twice it would show four times what the player gained.
    std::vector<LootSpawner*> doubled;
    for (const Ref<LootSpawner>& counter : widgets) {
        if (counter && std::ranges::count(doubled, counter.Get()) == 0) {
            counter->DoubleBalance();
            doubled.push_back(counter.Get());
        }
    }
}

void OpeningChestPanel::LootGiven() {
    // Stops the countdown, the poll and any pending Next before the panel goes, so that none of
    // them acts on a closed panel.
    CancelCalls();
    state = State::LootGiven;
    looting_started = false;
    _instance = nullptr;
    Object().SetActive(false);
    Object().Destroy();
    // Runs last and from outside the member. If the callback opens another chest, the new
    // _instance is set after this panel has cleared its own and is not overwritten.
    std::exchange(on_complete, {})();
}

}  // namespace pelto
