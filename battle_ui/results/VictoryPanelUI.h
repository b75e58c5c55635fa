#pragma once

#include "battle_ui/results/LevelRatingPanel.h"
#include "platform/scene/Ref.h"

namespace pelto {

class AudioClip;
class Fields;
class Handlers;
class Image;
class ImageHighlighter;
class Label;
class LootSpawner;
class NumberTweener;
class PiggyBankPanel;
class SceneObject;
class Sprite;

/// Plays a won level's result as a short show. The rewards have been saved before it opens.
class VictoryPanelUI final : public LevelRatingPanel {
public:
    Ref<SceneObject> sealsLeftMargin;
    Ref<SceneObject> coins_object;
    Ref<Label> highscoreText;
    Ref<Label> titleText;
    Ref<Label> piggy_bank_text;
    std::shared_ptr<AudioClip> victory_jingle;
    Ref<NumberTweener> scoreTextTweener;
    Ref<NumberTweener> shotsTextTweener;
    Ref<NumberTweener> destructionTextTweener;
    Ref<NumberTweener> coinsTextTweener;
    Ref<SceneObject> newRecordSealPanel;
    Ref<SceneObject> newRecordSeal;
    Ref<SceneObject> heavySeal;
    Ref<SceneObject> heavy_flag;
    Ref<Label> heavy_score;
    Ref<Label> gift_coins_text;
    Ref<Image> gift_box_icon;
    std::vector<Ref<Image>> stars;
    std::shared_ptr<Sprite> goldenMedal;
    float medalDelayMargin = 0.5f;  ///< Seconds from one star to the next.
    float heavy_seal_delay = 1.5f;  ///< Seconds.
    Ref<ImageHighlighter> rays_highlight;
    Ref<LootSpawner> piggy_bank_loot_spawner;
    Ref<PiggyBankPanel> piggy_bank_panel;  ///< Made on first use.
    Ref<SceneObject> smiley_panel;
    Ref<SceneObject> like_button;
    Ref<SceneObject> dislike_button;
    Ref<SceneObject> coin_widget;  ///< The gem balance, which shows only while gems come in.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Show();
    /// Stamps a seal down from twice its size, on real time.
    static void TweenSeal(SceneObject& seal, float sealAlphaTweenTime, float sealDelay, float sealCameraShakeStrength);
    void OnPiggyBankBroken(int gems);

    void LikeLevelTapped();
    void DislikeLevelTapped();
    void PiggyBankTapped();
    void RestartTapped();
    void ContinueTapped();

private:
    void UpdateData();
    void StampStar(int index);
    void StampHeavySeal();
    void PopHeavyScore();
    void UpdatePiggyBank();
    void ShowStats();
    void PopGiftBoxCoins();
    /// Shows the balance growing, and adds the gems to those that the map will fly in.
    void CountGemsIn(int gems);
};

}  // namespace pelto
