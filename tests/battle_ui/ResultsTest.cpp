#include "battle_ui/results/PlayOnPanel.h"
#include "core/data/state/DataGameState.h"
#include "meta/shop/ResourceWidget.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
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

}  // namespace
}  // namespace pelto
