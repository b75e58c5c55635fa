#pragma once

#include <deque>

#include "core/data/LootType.h"
#include "core/data/info/DataInfoLootItem.h"
#include "core/tweens/TweenController.h"
#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"

namespace pelto {

enum class CardType;

class BlueprintCard;
class ChestAnimation;
class Label;
class Loot;
class LootSpawner;
class TweenSequence;
class UiRect;

/// Shows what a chest holds, item by item, and offers to double its gems and boosts for a video. The loot has been
/// saved before it opens. Its object also carries a `TweenSequence`.
class OpeningChestPanel final : public Component {
public:
    /// What the panel is doing; nothing else reads it.
    enum class State { None, SpitOutAnimation, SimpleSpawn, CardWaiting, LootGiven };

    Ref<ChestAnimation> chest;
    Ref<UiRect> chestImageRT;
    Ref<Label> titleTxt;
    Ref<SceneObject> lootNumberCircle;
    Ref<Label> lootNumberTxt;
    Ref<SceneObject> cardsContent;
    Ref<UiRect> cardMarker;
    Template cardPrefab;
    Ref<SceneObject> newBlueprintMsg;
    Ref<LootSpawner> coinSpawner;
    Ref<LootSpawner> gemSpawner;
    Ref<LootSpawner> boostSpawner;
    Ref<UiRect> top_widget_pos;
    Ref<SceneObject> double_button;
    Ref<UiRect> left_layout_element;  ///< Spacers beside the double button, where the layout has them.
    Ref<UiRect> right_layout_element;
    Ref<Label> videoButtonTimerTxt;
    float coinSpawnTime = 1;       ///< Seconds from one currency to the next item.
    float speedUpCoefficient = 2;  ///< Divides the pause before the item after a currency.
    int delay_seconds = 10;        ///< For which the offer to double stands.
    Vec3 initial_scale{0.1f};
    Vec3 scale_to{1};
    float y_offset = 60;  ///< By which a new card rises.
    Ease tween_type = Ease::OutBack;
    float rotateTweenTime = 0.35f;
    float popUpTweenTime = 0.5f;
    float waitingTweenTime = 0.75f;
    float card_disappear_tween_time = 0.2f;
    float cardMargin = 10;
    float widget_width = 75;
    float reposition_time = 0.25f;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    /// The panel that is showing, if any.
    static OpeningChestPanel* Instance();
    static void ShowNewChestPanel(const Loot& loot, Action on_complete, bool dont_double);

    void DoubleItTap();
    void SpeedUpTap();
    const std::vector<Ref<UiRect>>& CollectedCards() const { return collected; }

private:
    void Init(const Loot& loot);
    void SetLoot(const Loot& loot);
    void SetTitle(const std::string& text);
    void Open(Action action, bool dont_double);
    void Show();
    void ShowDoubleButton(bool f);
    void UpdateVideoButtonTimer();
    void VideoButtonTimer();
    void CheckAutoClose();
    void StopInvokes();
    void UpdateLootCount();
    TweenSequence& Sequence() const;
    void Next();
    void SpawnSimple(int count, LootType type);
    void RepositionWidgets();
    void SpawnCard(CardType type, int count, bool new_card);
    void Reveal(BlueprintCard& card, bool new_card);
    void AnnounceNewBlueprint();
    void MoveCardToCollected(UiRect& card);
    static void DoubleLoot(Loot& loot);
    void ShowDoubled();
    void LootGiven();

    static inline Ref<OpeningChestPanel> _instance;
    std::deque<DataInfoLootItem> _items;  ///< Still in the chest.
    std::vector<CardType> _new_cards;
    Action on_complete;
    Ref<BlueprintCard> current_card;
    std::vector<Ref<UiRect>> collected;
    /// The counters in the order they were shown; one shown twice is listed twice.
    std::vector<Ref<LootSpawner>> widgets;
    /// The flying coins of the counters, which a tap lands at once.
    std::shared_ptr<TweenController> _tc = std::make_shared<TweenController>();
    State state = State::None;
    bool looting_started = false;
    bool can_close = false;
    bool double_tapped = false;
    bool double_loot_video_active = false;
    bool _doubled = false;
};

}  // namespace pelto
