/*
 * Presents a won level: counters run up, stars and seals are stamped one after another, and gem
 * gains are counted into the balance. Show activates the object, fills in the data, then starts
 * the record and gift effects. Most effects are delayed calls or tweens, so their order on screen
 * follows from the delay values and not from the order of the code. TweenSeal is the shared
 * stamping effect, also used by the defeat panel.
 */
#include "battle_ui/results/VictoryPanelUI.h"

#include "battle/camera/CameraShaker.h"
#include "battle/flow/GameEventManager.h"
#include "battle/goals/LevelGoals.h"
#include "battle/rewards/Loot.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/ImageHighlighter.h"
#include "core/interface/UIUtils.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/resources/ResourceFactory.h"
#include "core/sound/SoundListLevelsComponent.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/tweens/NumberTweener.h"
#include "level/Level.h"
#include "level/file/DataInfoLevel.h"
#include "meta/shop/PiggyBankPanel.h"
#include "platform/animation/Ease.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

// Seconds.
constexpr float StampSeconds = 0.15f;
constexpr float RecordStampSeconds = 0.1f;
constexpr float RecordDelay = 0.8f;
constexpr float ShakeSeconds = 0.25f;
constexpr float PiggySoundDelay = 0.5f;
constexpr float GemsStaySeconds = 2;
constexpr float FadeSeconds = 1;
constexpr float PopDelay = 0.2f;
constexpr float PopRiseSeconds = 1;
constexpr float PopShrinkSeconds = 0.25f;

constexpr float SealShake = 0.1f;
constexpr float LeastShake = 0.01f;  ///< A weaker stamp leaves the camera still.
constexpr float UnchosenAlpha = 0.25f;

// The format is set before the first number, so even the zero is written with its sign or suffix.
void CountFromZero(NumberTweener& tweener, const char* format, float number) {
    tweener.SetFormat(format);
    tweener.InitWithNumber(0, true);
    tweener.TweenTo(number);
}

// Runs at the moment a seal reaches its final size. The shaker and the "Blots" object are both
// optional, so a plain seal such as a star can use it too.
void Land(SceneObject& seal, float shake) {
    if (auto* shaker = Camera::Main() ? Camera::Main()->Get<CameraShaker>() : nullptr) {
        shaker->shakeDuration = ShakeSeconds;
    }
    // Stars pass a strength of 0 and leave the camera still, while the seals here pass 0.1 and
    // shake it.
    if (std::abs(shake) > LeastShake) {
        Engine::ShakeCamera(shake);
    }
    if (SceneObject* blots = seal.FindObject("Blots", Search::All)) {
        blots->SetActive(true);
    }
}

/// A gain rises to its "Ceiling" and shrinks away.
void Pop(Label& label, int amount) {
    SceneObject& object = label.Object();
    label.SetText(Concat('+', amount));
    // The label appears after 0.2 s, rises for 1 s and shrinks for 0.25 s, so it is switched off
    // about 1.45 s after the call.
    Tween::After(object, PopDelay, [&object] {
        object.SetActive(true);
        Tween::MoveAxis(object, 1, object.At("Ceiling")->Position().y, PopRiseSeconds).SetEase(Ease::OutCirc);
        Tween::Scale(object, Vec3(0.01f), PopShrinkSeconds).SetDelay(PopRiseSeconds).OnComplete(object, [&object] {
            object.SetActive(false);
        });
    });
}

}  // namespace

void VictoryPanelUI::Describe(Fields& fields) {
    LevelRatingPanel::Describe(fields);
    fields("sealsLeftMargin", sealsLeftMargin);
    fields("coins_object", coins_object);
    fields("highscoreText", highscoreText);
    fields("titleText", titleText);
    fields("piggy_bank_text", piggy_bank_text);
    fields("victory_jingle", victory_jingle);
    fields("scoreTextTweener", scoreTextTweener);
    fields("shotsTextTweener", shotsTextTweener);
    fields("destructionTextTweener", destructionTextTweener);
    fields("coinsTextTweener", coinsTextTweener);
    fields("newRecordSealPanel", newRecordSealPanel);
    fields("newRecordSeal", newRecordSeal);
    fields("heavySeal", heavySeal);
    fields("heavy_flag", heavy_flag);
    fields("heavy_score", heavy_score);
    fields("gift_coins_text", gift_coins_text);
    fields("gift_box_icon", gift_box_icon);
    fields("stars", stars);
    fields("goldenMedal", goldenMedal);
    fields("medalDelayMargin", medalDelayMargin);
    fields("heavy_seal_delay", heavy_seal_delay);
    fields("rays_highlight", rays_highlight);
    fields("piggy_bank_loot_spawner", piggy_bank_loot_spawner);
    fields("smiley_panel", smiley_panel);
    fields("like_button", like_button);
    fields("dislike_button", dislike_button);
    fields("coin_widget", coin_widget);
}

void VictoryPanelUI::DescribeHandlers(Handlers& handlers) {
    LevelRatingPanel::DescribeHandlers(handlers);
    handlers("LikeLevelTapped", [this] { LikeLevelTapped(); });
    handlers("DislikeLevelTapped", [this] { DislikeLevelTapped(); });
    handlers("PiggyBankTapped", [this] { PiggyBankTapped(); });
    handlers("RestartTapped", [this] { RestartTapped(); });
    handlers("ContinueTapped", [this] { ContinueTapped(); });
}

void VictoryPanelUI::Show() {
    Object().SetActive(true);
    UpdateData();
    ShowStats();
    SoundManager::PlayOneShot(victory_jingle);
}

// Hides the seal, then after the delay shows it enlarged and transparent, and shrinks and fades it
// in within the same time. Landing effects wait for the shrink to finish. Delay and tweens run in
// real time, so game speed does not affect them.
void VictoryPanelUI::TweenSeal(SceneObject& seal, float sealAlphaTweenTime, float sealDelay,
                               float sealCameraShakeStrength) {
    // The resting scale is read before the seal is enlarged and is what the tween returns to, so
    // the seal must be at its normal size when this is called.
    const Vec3 scale = seal.LocalScale();
    seal.SetActive(false);
    seal.Get<Image>()->SetAlpha(0);
    seal.SetLocalScale(2.0f);
    Tween::After(seal, sealDelay, [=, &seal] {
        seal.SetActive(true);
        Tween::Alpha(seal, 1, sealAlphaTweenTime).SetRealTime();
        Tween::Scale(seal, scale, sealAlphaTweenTime).SetRealTime().OnComplete(seal, [=, &seal] {
            Land(seal, sealCameraShakeStrength);
        });
        if (auto* highlighter = seal.Find<ImageHighlighter>(Search::All)) {
            highlighter->Blink();
        }
    }).SetRealTime();
}

void VictoryPanelUI::OnPiggyBankBroken(int gems) {
    // The bank is now empty, so its counter drops to zero while the gems are counted into the
    // balance; its picture fades out a second later.
    piggy_bank_text->SetText("<size=32>x</size>0");
    CountGemsIn(gems);
    UIUtils::TweenShowUI(piggy_bank_loot_spawner->Object(), false, FadeSeconds, {.delay = 1});
}

void VictoryPanelUI::LikeLevelTapped() {
    Rate(Like, true);
    smiley_panel->SetActive(false);
}

void VictoryPanelUI::DislikeLevelTapped() {
    Rate(Dislike, true);
    smiley_panel->SetActive(false);
}

void VictoryPanelUI::PiggyBankTapped() {
    // An empty piggy bank does not open its panel.
    if (Engine::GameState().piggy_bank_gems == 0) {
        return;
    }
    if (!piggy_bank_panel) {
        piggy_bank_panel = Scene::Instantiate<PiggyBankPanel>(ResourceFactory::GetPrefab("PiggyBankPanel"),
                                                              Engine::CanvasOverlayScale());
    }
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::victory_panel, AnalyticsManager::piggy_bank);
    Object().SetActive(false);
    // Returning only reactivates this object and does not go through Show, so the counters and
    // stamps are not played again.
    piggy_bank_panel->Show({this, [this] { Object().SetActive(true); }});
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void VictoryPanelUI::RestartTapped() {
    if (Engine::gameEventManager) {
        Engine::gameEventManager->OnVictoryRestartButtonPressed();
    }
}

void VictoryPanelUI::ContinueTapped() {
    if (Engine::gameEventManager) {
        Engine::gameEventManager->OnVictoryContinueTapped();
    }
}

void VictoryPanelUI::UpdateData() {
    const Level& level = *Engine::Level();
    titleText->SetText(level.Info().name == Consts::DailyQuest ? "Daily Quest"
                                                               : Concat("Level ", level.LevelNumber() + 1));
    // The score is not reset to zero first, unlike the three counts below.
    scoreTextTweener->TweenTo(static_cast<float>(level.Stats().score));
    CountFromZero(*shotsTextTweener, "{0:n0}", static_cast<float>(level.Stats().nshots));
    // The rate is a fraction, so 0.75 counts up to 75%.
    CountFromZero(*destructionTextTweener, "{0:n0}%", level.Stats().DestructionRate() * 100);
    const int coins = Engine::gameUIController->coinSpawner->Balance();
    CountFromZero(*coinsTextTweener, "+{0:n0}", static_cast<float>(coins));
    coins_object->SetActive(coins != 0);
    highscoreText->SetText(GroupDigits(level.Highscore()));
    if (const int rating = level.State().smile_feeback; rating != 0) {
        // An earlier choice is shown by dimming the other button: a stored Like fades the dislike
        // button. A rating of 0 means no choice yet and leaves both as they are.
        UIUtils::SetAlpha(rating == Like ? *dislike_button : *like_button, UnchosenAlpha);
    }
    UpdatePiggyBank();
    // The smaller number wins, so medals beyond the available star images are not indexed.
    for (int i = 0; i < std::min<int>(Engine::levelGoals->GetMedalCount(), stars.size()); ++i) {
        stars[i]->SetAlpha(0.5f);
        // With a medalDelayMargin of 0.3, three stars are stamped at 0, 0.3 and 0.6 s.
        CallAfter("Star", medalDelayMargin * static_cast<float>(i), [this, i] { StampStar(i); });
    }
    // The panel is kept between showings, so the flag and seal of an earlier result are hidden
    // before deciding whether they are earned again.
    heavy_flag->SetActive(false);
    heavySeal->SetActive(false);
    if (level.HeavyDestruction()) {
        CallAfter("Heavy", heavy_seal_delay, [this] { StampHeavySeal(); });
    }
}

void VictoryPanelUI::StampStar(int index) {
    const SoundListLevelsComponent& sounds = SoundManager::LevelSoundList();
    const std::array clips{sounds.ui_victory_star1, sounds.ui_victory_star2, sounds.ui_victory_star3};
    // There are clips for three stars; a star with a higher index gets a null clip in place of
    // reading past the array.
    SoundManager::PlayOneShot(index < std::ssize(clips) ? clips[index] : nullptr);
    stars[index]->sprite = goldenMedal;
    // The golden sprite is set first, so the star is already golden when it reappears. The wait
    // was spent by the caller, hence a delay of 0.
    TweenSeal(stars[index]->Object(), StampSeconds, 0, 0);
}

void VictoryPanelUI::StampHeavySeal() {
    PopHeavyScore();
    heavy_flag->SetActive(true);
    TweenSeal(*heavySeal, StampSeconds, 0, SealShake);
    SoundManager::PlayOneShot(SoundManager::LevelSoundList().ui_victory_heavy);
}

void VictoryPanelUI::PopHeavyScore() {
    Pop(*heavy_score, Consts::DestructionAchievedScore);
}

void VictoryPanelUI::UpdatePiggyBank() {
    const Level& level = *Engine::Level();
    piggy_bank_loot_spawner->Object().SetActive(level.HasPiggyBank());
    if (!level.HasPiggyBank()) {
        return;
    }
    // The saved total already includes this level's gems, so they are subtracted for the starting
    // count and then spawned. With 30 saved and 5 from this level, the counter starts at 25 and 5
    // fly in.
    piggy_bank_loot_spawner->SetCount(Engine::GameState().piggy_bank_gems - level.PiggyBank(), true);
    piggy_bank_loot_spawner->Spawn(static_cast<float>(level.PiggyBank()), false);
    CallAfter("Gems", PiggySoundDelay, [] { SoundManager::PlayOneShot(Sounds::gems_reward); });
}

void VictoryPanelUI::ShowStats() {
    const Level& level = *Engine::Level();
    const bool record = level.Stats().newRecord;
    // Set for both outcomes, so a record seal from an earlier showing does not remain.
    newRecordSealPanel->SetActive(record);
    sealsLeftMargin->SetActive(record);
    rays_highlight->Blink();
    if (record) {
        TweenSeal(*newRecordSeal, RecordStampSeconds, RecordDelay, SealShake);
    }
    // Heavy destruction plays this same clip from StampHeavySeal, so it is skipped here to avoid
    // hearing it twice.
    if (record && !level.HeavyDestruction()) {
        SoundManager::PlayOneShot(SoundManager::LevelSoundList().ui_victory_heavy);
    }
    if (level.GiftBoxFound()) {
        PopGiftBoxCoins();
    }
}

void VictoryPanelUI::PopGiftBoxCoins() {
    const int gems = Engine::GameInfo().settings.gift_box_coins;
    SceneObject& gift = gift_box_icon->Object();
    // The icon fades in over half a second and begins to fade out 2 s after this call, while the
    // amount pops up and is added to the balance.
    UIUtils::TweenShowUI(gift, true, FadeSeconds / 2);
    CallAfter("HideGift", GemsStaySeconds, [&gift] { UIUtils::TweenShowUI(gift, false, FadeSeconds); });
    Pop(*gift_coins_text, gems);
    CountGemsIn(gems);
}

// Shows the balance widget counting up by the given gems and fades it out after 2 s. It is shared
// by the gift box and the broken piggy bank, which may both occur on one level.
void VictoryPanelUI::CountGemsIn(int gems) {
    Level& level = *Engine::Level();
    coin_widget->SetActive(true);
    // An earlier fade may have left the widget transparent, so its opacity is restored.
    UIUtils::SetAlpha(*coin_widget, 1);
    NumberTweener& balance = *coin_widget->Find<NumberTweener>();
    balance.InitWithNumber(level.GemsAtStart(), true);
    // The raised value is stored so that a second gain carries on from it: 100 plus a gift of 5
    // counts to 105, and a later 20 counts from 105 to 125.
    level.SetGemsAtStart(level.GemsAtStart() + gems);
    balance.TweenTo(static_cast<float>(level.GemsAtStart()));
    // The gain is also added to the last loot, if there is one, so its gem count includes it.
    if (Engine::lastLoot) {
        Engine::lastLoot->SetGems(Engine::lastLoot->Gems() + gems);
    }
    UIUtils::TweenShowUI(*coin_widget, false, FadeSeconds, {.delay = GemsStaySeconds});
}

}  // namespace pelto
