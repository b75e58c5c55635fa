#include "battle/camera/CameraController.h"
#include "battle/rewards/Loot.h"
#include "battle_ui/results/PlayOnPanel.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/data/state/DataGameState.h"
#include "meta/chests/OpeningChestPanel.h"
#include "meta/shop/ResourceWidget.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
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
    Play(Miss + "until controls == GetAmmo 30\npress GetAmmo\nwait 1.5\nexpect gems == 0");
    const PlayOnPanel& panel = *Scene::Find<PlayOnPanel>(Search::All);
    EXPECT_EQ(panel.gemWidget->balanceText->Text(), "0");
}

TEST_F(ResultsTest, ChestOverTheBattleShowsItsParticlesAndFliesNoCoinsFromBelowTheWorld) {
    Enter("ammo Stone 1\ngoal defenders required\ncastle\n  Defender" + Giant);
    Play(Hit + "until result == victory");
    const SceneObject& particles = Engine::camera->ParticleCamera()->Object();
    Loot loot(DataInfoLoot{.items = {{.type = LootType::Gems, .countMin = 5, .countMax = 5}}});
    loot.Expand(true);
    OpeningChestPanel::ShowNewChestPanel(loot, {}, true);
    EXPECT_TRUE(particles.IsActive());

    // Coins that would start below the end of the world are counted at once.
    OpeningChestPanel& panel = *OpeningChestPanel::Instance();
    panel.chestImageRT->Object().SetPosition({0, Consts::EndOfWorldY - 1, 0});
    Play("wait 1.02");
    EXPECT_EQ(panel.gemSpawner->Counter(), 5);
}

}  // namespace
}  // namespace pelto
