/*
 * Fights short scripted battles and checks what the result screens do with gems, reported spends
 * and chest loot. Each test builds a level from text with Enter, drives it with Play, then reads
 * widgets, scene objects or the analytics file directly. Missing with the only stone is what
 * brings up the offer to play on.
 */
#include "battle/camera/CameraController.h"
#include "battle/rewards/Loot.h"
#include "battle_ui/results/PlayOnPanel.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/data/state/DataGameState.h"
#include "meta/chests/OpeningChestPanel.h"
#include "meta/shop/ResourceWidget.h"
#include "platform/data/Json.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/services/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "tests/support/BattleTest.h"

namespace pelto {
namespace {

class ResultsTest : public BattleTest {
protected:
    ResultsTest() { Play("skip-tutorials"); }
};

TEST_F(ResultsTest, PlayOnPanelCountsItsGemsToTheBalanceOnceAShotIsBought) {
    Play("give gems 10");
    Enter("ammo Stone 1\ngoal defenders required\ncastle\n  Defender" + Giant);
    // All ten gems go on the shot, and the wait gives the label time to catch up with the balance.
    Play(Miss + "until controls == GetAmmo 30\npress GetAmmo\nwait 1.5\nexpect gems == 0");
    const PlayOnPanel& panel = *Scene::Find<PlayOnPanel>(Search::All);
    EXPECT_EQ(panel.gemWidget->balanceText->Text(), "0");
}

/// Where each gem spend in an analytics file was reported, in turn.
std::vector<std::string> GemSpends(const std::filesystem::path& events) {
    // A file that can't be opened yields an empty list, because the first getline already fails.
    std::vector<std::string> places;
    std::ifstream file(events);
    for (std::string line; std::getline(file, line);) {
        if (const Json event = Json::Parse(line).value();
            event["event"].AsString() == "item_spent" && event["item_id"].AsString() == "coin") {
            places.push_back(event["context"].AsString());
        }
    }
    return places;
}

TEST_F(ResultsTest, EveryWayToPlayOnReportsTheSpendsOfWhatItGives) {
    // Short enough for the offered video to end within the waits of the third script.
    Settings::Current().video_seconds = 0.5f;
    struct Case {
        int gems;
        std::string buy;
        std::vector<std::string> spends;
    };
    const std::string shot = "play_on_extra_ammo";
    // Short of gems, the shop that opens is closed and the video offered instead is watched.
    for (const auto& [gems, buy, spends] :
         {Case{100, "press GetAmmo", {shot}},
          {1000, "press GetSupplies", {"play_on_get_supplies", shot}},
          {0,
           "press GetAmmo\nwait 0.3\npress OK\nwait 0.5\npress CloseButton\nuntil controls == OK 5\npress OK\nwait 1",
           {shot}}}) {
        SCOPED_TRACE(buy);
        // A file per case (events100, events1000, events0), so that the spends of one can't turn
        // up in the list of the next.
        const std::filesystem::path events = runner.Settings().data / Concat("events", gems);
        Settings::Current().analytics_file = events;
        Engine::GameState().gems = gems;
        Enter("ammo Stone 1\ngoal defenders required\ncastle\n  Defender" + Giant);
        Play(Miss + "until controls == GetAmmo 30\n" + buy + "\nuntil ammo >= 1 5");
        EXPECT_EQ(GemSpends(events), spends);
    }
}

TEST_F(ResultsTest, ChestOverTheBattleShowsItsParticlesAndFliesNoCoinsFromBelowTheWorld) {
    Enter("ammo Stone 1\ngoal defenders required\ncastle\n  Defender" + Giant);
    Play(Hit + "until result == victory");
    const SceneObject& particles = Engine::camera->ParticleCamera()->Object();
    // Equal bounds leave nothing to chance, so the counter below can be checked for exactly 5.
    Loot loot(DataInfoLoot{.items = {{.type = LootType::Gems, .countMin = 5, .countMax = 5}}});
    loot.Expand(true);
    OpeningChestPanel::ShowNewChestPanel(loot, {}, true);
    EXPECT_TRUE(particles.IsActive());

    // Coins that would start below the end of the world are counted at once.
    OpeningChestPanel& panel = *OpeningChestPanel::Instance();
    // One unit past the end, so the flight is skipped and all five gems are on the counter after
    // about a second.
    panel.chestImageRT->Object().SetPosition({0, Consts::EndOfWorldY - 1, 0});
    Play("wait 1.02");
    EXPECT_EQ(panel.gemSpawner->Counter(), 5);
}

}  // namespace
}  // namespace pelto
