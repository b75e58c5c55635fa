/*
 * Checks the battle interface by calling its parts directly. Load writes a small level as text,
 * raises its castle and puts a GameUIController into Engine::gameUIController; Start goes on until
 * the ammunition row is shown. Root, Window and Queue all go through that pointer, so they need
 * Load first. Fire, BreakCrate and GrantBoost then change the ammunition, Run lets the tweens
 * play, and Row compares the buttons with the level's own slots. Other tests build single widgets
 * from templates or JSON and give them numbers by hand.
 */
#include "battle/camera/CameraShaker.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoIcons.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/duel/OpponentScoreBar.h"
#include "battle_ui/hud/GiftBoxBar.h"
#include "battle_ui/hud/GoalBar.h"
#include "battle_ui/hud/HSMarkPosition.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/hud/SublevelProgress.h"
#include "battle_ui/results/VictoryPanelUI.h"
#include "battle_ui/results/VictoryRewardsSubpanel.h"
#include "battle_ui/start/GoalRow.h"
#include "battle_ui/start/LevelStartScrollUI.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "castle/blocks/FragileBoostBox.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/events/EventManager.h"
#include "core/interface/ImageHighlighter.h"
#include "core/resources/ResourceFactory.h"
#include "core/tweens/NumberTweener.h"
#include "level/Level.h"
#include "level/file/DataInfoLevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/LevelTest.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoBox.h"
#include "weapons/ammo/BoostSpawner.h"

namespace pelto {
namespace {

// Listens from its construction on, so one made after Start totals just the points paid from then.
struct ScoreCounter : Entity {
    ScoreCounter() { events.addListener<Events::ScoreReceived>(this, &ScoreCounter::Count); }
    void Count(int score) { total += score; }

    EventManager events;
    int total = 0;
};

/// The battle's interface over a castle, with no battle to drive it.
class HudTest : public LevelTest {
protected:
    // Given "Stone 2" and "score 10000", the text has the lines "ammo Stone 2" and "goal score
    // 10000 required", followed by one castle block per castle. The controller is stored before
    // Init, because Root() reads it from the engine.
    static void Load(const std::string& ammo, const std::string& goal = "defenders", int castles = 1) {
        std::string source = Concat("title \"Test\"\nammo ", ammo, "\ngoal ", goal, " required\n");
        for (int i = 0; i < castles; ++i) {
            source += "castle\n  room : Defender\n";
        }
        CastleStage::ShowText(MakeLevel(source), 0, CastleStage::Rise::AtOnce);
        Engine::gameUIController = Scene::Instantiate<GameUIController>(Template::Named("BattleInterface"));
        Root().Init();
    }

    // The row may still be moving when it first counts as shown, so one more second runs and tests
    // begin with a still queue. A failed ASSERT_TRUE leaves this helper but not the test that
    // called it.
    static void Start(const std::string& ammo, int castles = 1) {
        Load(ammo, "defenders", castles);
        Root().GameStarted();
        ASSERT_TRUE(RunUntil([] { return Window().AmmoShown(); }));
        Run(1);
    }

    static GameUIController& Root() { return *Engine::gameUIController; }
    static PlayWindowUI& Window() { return *Root().playWindow; }
    static AmmoPanel& Queue() { return *Window().ammoPanel; }

    /// What the buttons read, front first. They must mirror the level's slots and stand apart.
    static std::string Row() {
        const Ammo& ammo = Engine::Level()->Ammo();
        std::vector<Ammo::Slot> shown;
        std::string row;
        // The front button stands rightmost: the right edge of each button must not pass the left
        // edge of the one before it. The first is held against the largest float, so it passes.
        float edge = std::numeric_limits<float>::max();
        for (const AmmoButton* button : Queue().AmmoButtons()) {
            shown.push_back(button->AmmoSlot());
            row += Concat(row.empty() ? "" : " ", CardTypeName(shown.back()->type), button->countText->PlainText());
            const Rect rect = button->Get<UiRect>()->ScreenRect();
            EXPECT_LE(rect.max.x, edge) << row;
            edge = rect.min.x;
        }
        EXPECT_EQ(shown, ammo.Slots());
        EXPECT_EQ(Queue().SelectedButton() ? Queue().SelectedButton()->AmmoSlot() : nullptr, ammo.SelectedAmmo());
        return row;
    }

    static void Fire() {
        Engine::Level()->Ammo().PopSelectedAmmo();
        Queue().UpdateSelectedAmmo();
    }

    // The crate holds one kind, so the delivery is known. It is destroyed right after OnCrushed,
    // so whatever carries the ammunition to the queue must not depend on it.
    static void BreakCrate(CardType kind) {
        SceneObject& crate = Build(R"({"components": {"AmmoBox": {"ammo_button_prefab": "AmmoButton"}}})");
        crate.Get<AmmoBox>()->ammo_types = {kind};
        crate.Get<AmmoBox>()->OnCrushed();
        crate.Destroy();
    }

    // WaitForBoost comes first, because the end of that wait is the sign that the boost has
    // arrived. The override fixes the kind, and two more seconds let the row settle.
    static void GrantBoost(CardType kind) {
        Queue().WaitForBoost();
        Root().Get<BoostSpawner>()->Spawn(*Root().boostBoxStartPosition)->SetSpawnOverride(kind);
        ASSERT_TRUE(RunUntil([] { return !Queue().IsWaitingForBoost(); }));
        Run(2);
    }
};

TEST_F(HudTest, EveryKindOfAmmunitionHasAnIconOfItsOwn) {
    const AmmoIcons* icons = Scene::Instantiate<AmmoIcons>(ResourceFactory::GetPrefab("AmmoIcons"));
    ASSERT_TRUE(icons);
    // Kinds that share a sprite collapse into one entry, so a set as large as the number of kinds
    // means that each has its own. A missing icon adds a null entry, which the check in the loop
    // reports.
    std::set<const Sprite*> distinct;
    for (int kind = 0; kind < CardTypeCount; ++kind) {
        const std::shared_ptr<Sprite> icon = icons->GetIconByType(static_cast<CardType>(kind));
        EXPECT_TRUE(icon) << CardTypeName(static_cast<CardType>(kind));
        distinct.insert(icon.get());
    }
    EXPECT_EQ(std::ssize(distinct), CardTypeCount);
    EXPECT_EQ(std::ssize(icons->icons), CardTypeCount) << "an icon for a kind that does not exist";
}

TEST_F(HudTest, QueueFollowsSwitchesAndShots) {
    Start("Stone 2 Bomb Drill 3");
    EXPECT_EQ(Row(), "Stonex2 Bombx1 Drillx3");

    // Bomb trades places with Stone. The second switch comes while they still move and is ignored,
    // or Drill would end up in front.
    Queue().SwitchAmmo(*Queue().GetAmmoButtonByType(CardType::Bomb));
    Queue().SwitchAmmo(*Queue().GetAmmoButtonByType(CardType::Drill));  // The row is still moving.
    Run(1);
    EXPECT_EQ(Row(), "Bombx1 Stonex2 Drillx3");

    Fire();
    Fire();
    Run(1);
    EXPECT_EQ(Row(), "Stonex1 Drillx3");
}

TEST_F(HudTest, NewButtonRisesFromTwiceItsHeightBelowAtTheScaleOfTheScreen) {
    // No time runs between Fill and the reading, so the button is still where it starts. An offset
    // that left out the canvas scale would fail at a size whose scale is not 1.
    for (const auto& [width, height] : {std::pair{1024, 768}, {2560, 1440}}) {
        Screen::SetSize(width, height);
        Load("Stone");
        Queue().Fill();
        const UiRect& rising = *Queue().nextAmmoMarker->Object().Find<AmmoButton>()->Get<UiRect>();
        const Vec2 place = Queue().nextAmmoIconPosition->AnchoredPosition();
        EXPECT_FLOAT_EQ(place.y - rising.AnchoredPosition().y, 2 * rising.Height() * Canvas::ScaleFactor()) << width;
    }
}

// The launcher may fire as soon as it is reached, before the row has filled: even before its first button has joined,
// whose slot is then gone when it arrives. The row must still show every slot left, once each, with what fires in
// front.
TEST_F(HudTest, QueueFillsCorrectlyWhenAShotLeavesMeanwhile) {
    for (const bool joined : {true, false}) {
        SCOPED_TRACE(joined ? "after the first button joined" : "while the first button rose");
        Load("Stone Bomb Drill");
        Root().GameStarted();
        // A button under nextAmmoMarker exists but has not joined the row yet; a selected button
        // is the sign that the first one has. Either way the shot takes the single Stone.
        ASSERT_TRUE(RunUntil([] { return Queue().nextAmmoMarker->Object().Find<AmmoButton>() != nullptr; }));
        if (joined) {
            ASSERT_TRUE(RunUntil([] { return Queue().SelectedButton() != nullptr; }));
        }
        Fire();
        Run(2);
        EXPECT_EQ(Row(), "Bombx1 Drillx1");
        EXPECT_TRUE(Window().AmmoShown());
    }
}

TEST_F(HudTest, CollapsedQueueCountsTheRest) {
    Start("Stone 2 Bomb Drill 3");
    Queue().SwitchNextAmmoVisibility();
    Run(1);
    EXPECT_FALSE(Queue().AmmoButtons().back()->Object().IsActive());
    // The 4 is Bomb's 1 and Drill's 3; the 2 of Stone stay on the front button.
    EXPECT_EQ(Queue().ammoCountText->PlainText(), "x4");

    Queue().SwitchNextAmmoVisibility();
    Run(1);
    EXPECT_EQ(Row(), "Stonex2 Bombx1 Drillx3");
    EXPECT_FALSE(Queue().ammoCount->IsActive());
}

TEST_F(HudTest, CratesDeliverAfterTheyAreGoneAndHoldTheQueueUntilTheLastArrives) {
    Start("Stone");
    BreakCrate(CardType::Stone);
    Run(1);
    BreakCrate(CardType::Bomb);
    BreakCrate(CardType::Bomb);
    ASSERT_TRUE(RunUntil([] { return !Queue().Disabled(); }));
    Run(0.3f);
    EXPECT_EQ(Row(), "Stonex2 Bombx2");
    // Each crate names a button prefab for its delivery. Two buttons in the whole scene mean that
    // the extra ones were merged and removed, not just left out of the row.
    EXPECT_EQ(Scene::FindAll<AmmoButton>().size(), 2);
}

TEST_F(HudTest, CrateRefillsAnEmptyQueue) {
    Start("Stone");
    Fire();
    BreakCrate(CardType::Drill);
    Run(3);
    EXPECT_EQ(Row(), "Drillx1");
    EXPECT_EQ(Queue().SelectedButton()->icon->Alpha(), 1);
}

TEST_F(HudTest, CrateOfANewKindShrinksIntoItsPlace) {
    Start("Stone");
    BreakCrate(CardType::Drill);
    // Catches the button as it joins, while it is still larger than its place allows. After
    // another 0.15 seconds it must have shrunk to next_scale.
    ASSERT_TRUE(RunUntil([] { return Queue().AmmoButtons().size() == 2; }, 3));
    const AmmoButton& joined = *Queue().AmmoButtons().back();
    EXPECT_GT(joined.Object().LocalScale().x, joined.next_scale + 0.1f) << "still the size it came at";
    Run(0.15f);
    EXPECT_FLOAT_EQ(joined.Object().LocalScale().x, joined.next_scale);
}

TEST_F(HudTest, BoostGoesToTheFrontAndJoinsItsOwnKind) {
    Start("Stone GiantBomb Drill");
    // GiantBomb already has a slot, so the boost raises it to 2 and brings it forward without
    // adding another. When Multihook then takes the front, GiantBomb goes to the end of the row,
    // not back between Stone and Drill.
    GrantBoost(CardType::GiantBomb);
    EXPECT_EQ(Row(), "GiantBombx2 Stonex1 Drillx1");

    GrantBoost(CardType::Multihook);
    EXPECT_EQ(Row(), "Multihookx1 Stonex1 Drillx1 GiantBombx2");
    // The crate's button keeps the rays that it came with until it steps back into the row.
    for (const AmmoButton* button : Queue().AmmoButtons()) {
        EXPECT_EQ(button->bgParchment->IsActiveSelf(), button == Queue().SelectedButton()) << button->Name();
    }

    // With this flag set the Drill joins its slot where it stands, from 1 to 2, and Multihook
    // keeps the front. The queue, the black screen and the pause button must all be back to normal
    // afterwards.
    Engine::VideoBoost = true;
    GrantBoost(CardType::Drill);
    EXPECT_EQ(Row(), "Multihookx1 Stonex1 Drillx2 GiantBombx2");
    EXPECT_FALSE(Queue().Disabled());
    EXPECT_FALSE(Root().boost_black_screen->IsActive());
    EXPECT_EQ(Window().pauseButton->Alpha(), 1);
}

TEST_F(HudTest, ShotsLeftPayOnceEvenWhileTheWindowFades) {
    Start("Stone 2 Bomb");
    ScoreCounter score;
    Queue().SlideDown();
    Run(1);
    // Three shots are left, so 15000 makes 5000 for each, and 1.5 seconds makes half a second for
    // each. The window's own tween, started in the middle of this, must neither repeat the payment
    // nor cut it short.
    const float wait = Window().CalculateAmmoScores();
    Window().TweenShowUI();
    Run(wait);
    EXPECT_FLOAT_EQ(wait, 1.5f);
    EXPECT_EQ(score.total, 15000);
    EXPECT_TRUE(Queue().sliding->IsUp());
}

TEST_F(HudTest, ScoreLevelAnnouncesItsGoalAndFillsTowardsIt) {
    Load("Stone", "score 10000");
    Root().GameStarted();
    Run(1.5f);
    EXPECT_EQ(Window().GoalBanner()->Find<Label>()->PlainText(), "Achieve 10,000 score to win!");
    EXPECT_FALSE(Window().GoalBarShown());

    // The score is written straight into the statistics, so the bar has to be told. 7500 of 10000
    // fills 0.75, and by the end the goal bar has taken the banner's place.
    Engine::Level()->Stats().score = 7500;
    Window().scoreBar->UpdateScore();
    Run(2.2f);
    EXPECT_FLOAT_EQ(Window().scoreBar->hpBar->fillAmount, 0.75f);
    EXPECT_TRUE(Window().GoalBarShown());
    EXPECT_EQ(Scene::FindObject("GoalBanner"), nullptr);
}

TEST_F(HudTest, GoalWithoutWordsStillHasItsBannerComeAndGo) {
    Load("Stone", "destroy 0.6");
    Root().GameStarted();
    Run(1.5f);
    const SceneObject* banner = Scene::FindObject("GoalBanner");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->IsActive());
    EXPECT_EQ(banner->Find<Label>()->Text(), "");
    Run(2.2f);
    EXPECT_TRUE(Window().GoalBarShown());
}

TEST_F(HudTest, HiddenWindowDoesNotSwallowTheTapThatReleasesAShot) {
    Start("Stone");
    const Vec2 overPause = Window().pauseButton->Get<UiRect>()->ScreenRect().Center();
    Window().CinemaView(true);
    EXPECT_TRUE(Ui::Raycast(overPause).empty());
    Window().CinemaView(false);
    EXPECT_FALSE(Ui::Raycast(overPause).empty());
}

TEST_F(HudTest, ForcedSlideCutsTheOtherShortAndALockStopsBoth) {
    Start("Stone");
    SlidingPanel& hint = *Window().hint;
    int arrivals = 0;
    // Counts the upward slides reported as complete. The plain SlideDown at 0.1 seconds is
    // ignored, as the panel is still on its way up; the forced one cuts that slide short, and its
    // completion is still reported, once.
    hint.SetOnCompleteUp({hint, [&] { ++arrivals; }});
    hint.SlideUp();
    Run(0.1f);
    hint.SlideDown();
    EXPECT_FALSE(hint.IsSlidingDown());
    hint.SlideDown(false, true);
    Run(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(hint.IsDown());

    hint.SetSlidingLocked(true);
    hint.SlideUp();
    Run(1);
    EXPECT_TRUE(hint.IsDown());
}

TEST_F(HudTest, StripCarriesTheLauncherToTheNextCastleAndMakesWayForThePauseMenu) {
    Start("Stone", 3);
    // ShowMovingWeapon(1) carries the launcher one dotMargin along, and the dot left behind takes
    // the completed sprite. Opening the pause menu hides the strip, and closing it brings the
    // strip back.
    Engine::sublevelManager->IncCurrentLevelIndex();
    Window().ShowMovingWeapon(1);
    const SublevelProgress& strip = *Window().sublevel_progress;
    Root().ShowPauseMenu(true);
    EXPECT_FALSE(strip.Object().IsActive());
    Root().ShowPauseMenu(false);
    Run(1.1f);
    EXPECT_TRUE(strip.Object().IsActive());
    EXPECT_FLOAT_EQ(strip.trebuchet->AnchoredPosition().x, strip.dotMargin);
    EXPECT_EQ(strip.sublevelDot->Get<Image>()->sprite, strip.sublevelCompletedSprite);

    // Once the launcher is hidden, closing the pause menu must not bring the strip back: the menu
    // restores what was showing, not the strip in every case.
    Window().HideMovingWeapon();
    Run(1);
    Root().ShowPauseMenu(true);
    Root().ShowPauseMenu(false);
    EXPECT_FALSE(strip.Object().IsActive());
}

TEST_F(HudTest, LastGiftBoxCompletesTheBar) {
    Start("Stone");
    // One box short of the full count, so the single box crushed below completes it.
    Engine::GameState().giftboxes = Engine::GameInfo().settings.gift_box_count - 1;
    const GiftBoxBar& bar = *Window().gift_box_bar;
    Scene::Instantiate(Template::Named("GiftBox"))->Get<ICrushListener>()->OnCrushed();
    Run(1.5f);
    EXPECT_TRUE(Engine::Level()->GiftBoxFound());
    EXPECT_EQ(bar.progress_bar->fillAmount, 1);
    EXPECT_TRUE(bar.final_caption->Object().IsActive());
    Run(3);
    EXPECT_FALSE(bar.Object().IsActive());
}

TEST_F(HudTest, GoalBarCountsAndBlinksOnlyOnAChange) {
    GoalBar& bar =
        *Build(R"({"extends": "KitProgressBar", "components": {"GoalBar": {"text": "Text", "blinkEffect": "Glow",
        "progressBar": "Fill", "highlighterProgressBar": "Gleam", "barHighligher": "Gleam"}}, "children": [
        {"name": "Glow", "active": false}, {"name": "Gleam", "components": {"Image": {}, "ImageHighlighter": {}}}]})")
             .Get<GoalBar>();
    // UpdateView takes no argument and yet shows the new count, so the bar goes on reading this
    // goal after Init. The goal must therefore outlive those calls.
    LevelGoals::LevelGoal goal;
    goal.goal.targetValue = 4;
    bar.Init(goal);
    EXPECT_FALSE(bar.blinkEffect->IsActive());

    // 3 of 4 fills 0.75. Init left the glow off, so it is the change that lights it, and 1.1
    // seconds are enough for both the fill and the glow to finish.
    goal.count = 3;
    bar.UpdateView();
    EXPECT_TRUE(bar.blinkEffect->IsActive());
    Run(1.1f);
    EXPECT_EQ(bar.text->Text(), "3/4");
    EXPECT_FLOAT_EQ(bar.progressBar->fillAmount, 0.75f);
    EXPECT_FALSE(bar.blinkEffect->IsActive());
}

TEST_F(HudTest, SealShakesTheCameraAsItLandsUnlessItIsStampedSoftly) {
    Load("Stone");
    const CameraShaker& shaker =
        *Build(R"({"components": {"Camera": {"depth": -100}, "CameraShaker": {}}})").Get<CameraShaker>();
    // The sign makes no difference, and 0.005 counts as no shake, so the limit applies to the
    // absolute value and lies between 0.005 and 0.1. The extra second at the end lets one shake
    // die down before the next case is checked.
    for (const auto& [shake, shakes] : {std::pair{0.1f, true}, {-0.1f, true}, {0.005f, false}, {0.0f, false}}) {
        SCOPED_TRACE(shake);
        SceneObject& seal = Build(R"({"components": {"UiRect": {}, "Image": {}}})", &Root().Object());
        VictoryPanelUI::TweenSeal(seal, 0.1f, 0, shake);
        Run(0.05f);
        EXPECT_FALSE(shaker.IsShaking()) << "not before it lands";
        Run(0.1f);
        EXPECT_EQ(shaker.IsShaking(), shakes);
        Run(1);
    }
}

TEST_F(HudTest, VictoryRaysLieBehindEveryWordOverWhichTheyShine) {
    Load("Stone");
    SceneObject& panel = *Scene::Instantiate(Template::Named("VictoryPanel"), &Root().Object());
    SceneObject& rays = panel.Get<VictoryPanelUI>()->rays_highlight->Object();
    rays.SetActive(true);
    Run();
    const std::vector<SceneObject*> drawn = panel.Subtree(Search::All);
    const Rect shine = rays.Get<UiRect>()->ScreenRect();
    int covered = 0;
    for (const Label* label : panel.FindAll<Label>(Search::All)) {
        const Rect words = label->Get<UiRect>()->ScreenRect();
        // Rectangles that merely touch do not count as overlapping. The final check on covered
        // keeps the test from passing because no label lay under the rays at all.
        if (words.min.x < shine.max.x && shine.min.x < words.max.x && words.min.y < shine.max.y &&
            shine.min.y < words.max.y) {
            ++covered;
            EXPECT_LT(std::ranges::find(drawn, &rays), std::ranges::find(drawn, &label->Object()))
                << label->Object().Name() << " is drawn first";
        }
    }
    EXPECT_GT(covered, 2);
}

// Over the panel's cream, pale rays could hardly be seen. Behind its title they shine round the panel's top, and they
// go once they have blinked, so that the panel is laid from its picture again.
TEST_F(HudTest, VictoryRaysShineRoundTheTitleFromBehindThePanelAndThenGo) {
    constexpr int Noticeable = 48;  ///< Of 255, in the channel that changes most.
    constexpr float ShareOfTheScreen = 0.01f;
    Load("Stone");
    SceneObject& panel = *Scene::Instantiate(Template::Named("VictoryPanel"), Engine::CanvasOverlayExpand());
    ImageHighlighter& rays = *panel.Get<VictoryPanelUI>()->rays_highlight;
    const Rect title = panel.Get<VictoryPanelUI>()->titleText->Get<UiRect>()->ScreenRect();
    Run(1);
    // No time runs between the two captures, so they differ by the rays alone, which are set to
    // full strength by hand instead of waiting for a blink.
    const Bitmap unlit = Graphics::Capture();
    rays.Object().SetActive(true);
    rays.Icon()->color.a = rays.maxAlpha;
    const Bitmap lit = Graphics::Capture();

    size_t noticed = 0;
    size_t overTitle = 0;
    for (int y = 0; y < lit.height; ++y) {
        for (int x = 0; x < lit.width; ++x) {
            const size_t i = static_cast<size_t>(y) * lit.width + x;
            // Widened to signed integers first, so that a pixel that grew darker gives a negative
            // difference for abs to turn round, and not an unsigned wrap.
            const glm::ivec4 change = glm::abs(glm::ivec4(lit.pixels[i]) - glm::ivec4(unlit.pixels[i]));
            const int most = std::max({change.r, change.g, change.b});
            // The comparison adds 1 or 0. A noticed pixel needs a change above 48, while over the
            // title any change counts. Pixel centres are tested: in a picture 768 high, row 0 lies
            // at 767.5.
            noticed += most > Noticeable;
            // Bitmaps run from the top row down; screen rectangles from the bottom up.
            overTitle += most > 0 && title.Contains({x + 0.5f, lit.height - y - 0.5f});
        }
    }
    EXPECT_GT(static_cast<float>(noticed), ShareOfTheScreen * static_cast<float>(lit.pixels.size()));
    EXPECT_EQ(overTitle, 0u) << "the title reads as it did";
    const Rect shine = rays.Get<UiRect>()->ScreenRect();
    EXPECT_TRUE(shine.Contains(title.min) && shine.Contains(title.max)) << "round the title";

    rays.Blink();
    Run(6);
    EXPECT_FALSE(rays.Object().IsActive());
}

TEST_F(HudTest, CounterWritesItsNumberInItsFormat) {
    Load("Stone");
    LootSpawner& counter = *Scene::Instantiate(Template::Named("GemWidget"), &Root().Object())->Get<LootSpawner>();
    // Each entry is a format, a count and the expected text. The value written is a hundredth
    // above the count, so two decimals give 3.01 and a percentage 201%, while coarser formats hide
    // it. Doubled braces stand for literal ones, and {0,4:0} pads to four characters.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"", 3, "3"},
        {"{0:0.00}", 3, "3.01"},
        {"{0}", 2, "2.01"},
        {"+{0:n0}", 12345, "+12,345"},
        {"<size=32>x</size>{0:N1}", 1234, "<size=32>x</size>1,234.0"},
        {"{0:F1} left", 7, "7.0 left"},
        {"{{{0:#,0}}}", 1000, "{1,000}"},
        {"{0:0%}", 2, "201%"},
        {"[{0,4:0}]", 7, "[   7]"},
    };
    for (const auto& [format, count, shown] : cases) {
        counter.text_format = format;
        counter.SetCount(count, true);
        EXPECT_EQ(counter.coinCounter->Text(), shown) << format;
    }
}

TEST_F(HudTest, AGrantHurriesOnlyItsOwnCoinsAndCountsToItsLastFraction) {
    Load("Stone");
    LootSpawner& counter = *Scene::Instantiate(Template::Named("GemWidget"), &Root().Object())->Get<LootSpawner>();
    const auto hurry = std::make_shared<TweenController>();
    // Both grants run under the same controller, yet completing it lands only the coins of the
    // later one. That leaves the counter near 6.4; once the 5 have followed, the total of 11.4 is
    // written as 11.
    counter.SetTweenController(hurry);
    counter.Spawn({100, 100, 0}, 5, false);
    counter.Spawn({100, 100, 0}, 6.4f, false);
    hurry->CompleteAllImmediately();
    EXPECT_GE(counter.Counter(), 6.4f) << "the second grant, whose shares fall short of it by rounding";
    EXPECT_LT(counter.Counter(), 7) << "the first grant's coins are still in the air";
    Run(2);
    EXPECT_EQ(counter.coinCounter->Text(), "11");
}

TEST_F(HudTest, CoinsInTheAirAddNothingToACountSetSinceTheyLeft) {
    Load("Stone");
    LootSpawner& counter = *Scene::Instantiate(Template::Named("GemWidget"), &Root().Object())->Get<LootSpawner>();
    counter.SetCount(0, true);
    counter.Spawn({100, 100, 0}, 4, false);
    Run(0.2f);
    // A payment comes in while the grant is on its way, and the counter starts again from the balance before it.
    counter.SetCount(8, true);
    counter.Spawn({100, 100, 0}, 4, false);
    Run(2);
    EXPECT_EQ(counter.coinCounter->Text(), "12");
    EXPECT_EQ(counter.Balance(), 12);
}

TEST_F(HudTest, StoryHoldsBackTheResultsOnce) {
    Start("Stone");
    bool toldOfVictory = false;
    // The delegate takes the place of the results once and is then used up, so the second call
    // shows them.
    Root().SetDelegateShowLevelStatsCall({Root(), [&](bool victory) { toldOfVictory = victory; }});
    Root().ShowLevelStats(true);
    EXPECT_TRUE(toldOfVictory);
    EXPECT_FALSE(Engine::LevelStatsShown());
    Root().ShowLevelStats(false);
    EXPECT_TRUE(Engine::LevelStatsShown());
}

TEST_F(HudTest, GoalScrollListsRequiredGoalsAboveTheRestAndMarksThoseWon) {
    CastleStage::ShowText(MakeLevel("title \"Scroll\"\nammo Stone 3\nodds Stone 0.5\ngoal defenders required\n"
                                    "goal shots 2\ngoal score 5000 required\ngoal destroy 0.6\n"
                                    "castle\n  room : Defender\n"),
                          0, CastleStage::Rise::AtOnce);
    const DataInfoLevel& info = Engine::Level()->Info();
    ASSERT_EQ(info.goals.size(), 4u);
    ASSERT_EQ(info.ammoProbabilities.size(), 1u) << "the odds are carried, though nothing reads them";
    EXPECT_EQ(info.ammoProbabilities[0].type, CardType::Stone);
    EXPECT_EQ(info.ammoProbabilities[0].probability, 0.5f);
    EXPECT_EQ(Engine::Level()->GetGoldScore(), 5000) << "the target of its score goal";
    Engine::Level()->State().earnedMedals.push_back({.goalId = info.goals[1].goalId, .completed = true});

    SceneObject& canvas = Build(R"({"components": {"Canvas": {}}})");
    // The plain template fills itself from the current level. With standalone off, the quest list
    // has to be set up by hand, with SetQuest before Init.
    const auto scroll = [&](bool quest) -> LevelStartScrollUI& {
        if (!quest) {
            return *Scene::Instantiate<LevelStartScrollUI>(Template::Named("GoalScroll"), &canvas);
        }
        auto& list =
            *Build(R"({"template": "GoalScroll", "components": {"LevelStartScrollUI": {"standalone": false}}})",
                   &canvas)
                 .Get<LevelStartScrollUI>();
        list.SetQuest(true);
        list.Init("Quest", info.goals);
        return list;
    };
    // Writes each row as its goal, a plus if completed, and its y, as in 7+@-62 for goal 7,
    // completed, at -62. Children that are not rows are passed over.
    const auto rows = [](const SceneObject& under) {
        std::vector<std::string> found;
        for (const SceneObject* child : under.Children()) {
            const GoalRow* row = child->Get<GoalRow>();
            if (!row) {
                continue;
            }
            found.push_back(Concat(row->GoalId(), row->IsCompleted() ? "+" : "", "@",
                                   RoundToInt(row->Get<UiRect>()->AnchoredPosition().y)));
        }
        return found;
    };

    const LevelStartScrollUI& list = scroll(false);
    EXPECT_EQ(list.levelTitle->Text(), "Scroll");
    EXPECT_EQ(list.levelNumber->Text(), Engine::Level()->State().ReadableLevelNumber());
    const int first = info.goals[0].goalId, bonus = info.goals[1].goalId;
    // Goals 1 and 3 are the optional ones, 0 and 2 the required ones. Rows stand 62 apart in both
    // lists, and each list keeps the level's order.
    EXPECT_EQ(rows(*list.bonusContent->Object().At("Row")->Parent()),
              (std::vector<std::string>{Concat(bonus, "+@0"), Concat(info.goals[3].goalId, "@-62")}));
    EXPECT_EQ(rows(*list.content),
              (std::vector<std::string>{Concat(first, "@-92"), Concat(info.goals[2].goalId, "@-154")}));
    EXPECT_TRUE(list.bonusContent->Object().IsActive());
    EXPECT_EQ(list.bonusContent->AnchoredPosition().y, -160 - 62) << "below the second required row";

    const LevelStartScrollUI& quest = scroll(true);
    EXPECT_EQ(quest.levelNumber->Text(), "Daily Quest");
    EXPECT_EQ(rows(*quest.content).size(), 2u);
    EXPECT_FALSE(quest.bonusContent->Object().IsActive()) << "a quest lists only the required goals";
}

TEST_F(HudTest, HighScoreMarkSitsAlongItsBarAndHidesAtItsEnds) {
    struct Case {
        float q;
        bool shown;
        float x;
    };
    // The position is 100 + q * 100 and is not clamped: 0.5 gives 150 and 1.2 gives 220. The mark
    // hides beyond maxRightX, though not at 190 itself, and also close to the left end, as at
    // 100.5. It is moved even when hidden, and its y is left alone.
    for (const Case& c :
         {Case{0.5f, true, 150}, {0.005f, false, 100.5f}, {-0.5f, true, 50}, {0.9f, true, 190}, {1.2f, false, 220}}) {
        SceneObject& mark = Build(R"({"components": {"UiRect": {"position": [0, 7]},
            "HSMarkPosition": {"leftX": 100, "rightX": 200, "maxRightX": 190}}})");
        mark.Get<HSMarkPosition>()->SetMark(c.q);
        EXPECT_EQ(mark.IsActive(), c.shown) << c.q;
        EXPECT_FLOAT_EQ(mark.Get<UiRect>()->AnchoredPosition().x, c.x) << c.q;
        EXPECT_EQ(mark.Get<UiRect>()->AnchoredPosition().y, 7);
    }
}

TEST_F(HudTest, RewardRowWithoutItsChestClosesUp) {
    SceneObject& row = Build(R"({"children": [{"name": "Left", "active": false}, {"name": "Right", "active": false}],
        "components": {"VictoryRewardsSubpanel": {"leftMargin": "Left", "rightMargin": "Right"}}})");
    Handlers::Find(*row.Get<VictoryRewardsSubpanel>(), "HideChest")();
    EXPECT_TRUE(row.At("Left")->IsActive());
    EXPECT_TRUE(row.At("Right")->IsActive());
}

TEST_F(HudTest, OpponentBarFillsOverItsBoostRangeAndBurnsOnlyOutsideTheCinemaView) {
    Load("Stone");
    SceneObject& canvas = Build(R"({"components": {"Canvas": {}}})");
    OpponentScoreBar& bar = *Scene::Instantiate<OpponentScoreBar>(Template::Named("OpponentScoreBar"), &canvas);
    bar.Init();
    EXPECT_EQ(bar.hpBar->fillAmount, 0) << "an empty range fills nothing";
    bar.SetPrevFreeBoostScore(100);
    bar.SetNextFreeBoostScore(300);
    NumberTweener& counter = *bar.scoreText->Object().Find<NumberTweener>(Search::All);
    // The fill is (score - 100) / (300 - 100), so 299 gives 0.995. It is not capped, as 450 gives
    // 1.75, and the bar counts as filled from 1 on. The tweener's running value drives the bar, so
    // no other call is needed.
    for (const auto& [score, fill] : {std::pair(200, 0.5f), {299, 0.995f}, {300, 1.0f}, {450, 1.75f}}) {
        counter.TweenTo(static_cast<float>(score));
        EXPECT_TRUE(RunUntil([&] { return bar.hpBar->fillAmount == fill; }, 3)) << score;
        EXPECT_EQ(bar.IsFilled(), fill >= 1) << score;
    }

    bar.SetOnFire(true);
    EXPECT_TRUE(bar.boostSpark->IsActive() && bar.boostIcon->IsActive() && bar.fire->IsActive());
    // The controller is taken away for one call and then put back, since Root() and others reach
    // it through the engine. Without it the fire goes out even though the bar is set on fire.
    const Ref<GameUIController> ui = std::exchange(Engine::gameUIController, nullptr);
    bar.SetOnFire(true);
    EXPECT_FALSE(bar.fire->IsActive()) << "there is no battle interface";
    Engine::gameUIController = ui;
    // No time runs after this call, so the fill jumps and does not slide: (0 - 100) / 200 is -0.5.
    bar.SetOnFire(false);
    EXPECT_FALSE(bar.boostSpark->IsActive() || bar.boostIcon->IsActive() || bar.fire->IsActive());
    EXPECT_FLOAT_EQ(bar.hpBar->fillAmount, -0.5f) << "at once, from the opponent's score of 0";
}

}  // namespace
}  // namespace pelto
