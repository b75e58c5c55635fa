/*
 * Checks the campaign data against what the rest of the game expects of it, so that a renamed
 * level or a changed count fails here rather than during play. It reads the loaded game info and
 * looks for win scripts on disk, without playing any level.
 */
#include "level/file/DataInfoLevel.h"
#include "tests/support/GameTest.h"

namespace pelto {
namespace {

class CampaignTest : public GameTest {
protected:
    static std::vector<DataLevelListItem> Levels() { return Engine::GameInfo().levels.levelList; }
};

TEST_F(CampaignTest, HoldsTheLevelsThatTheGameAsksForByName) {
    const DataGameInfo& info = Engine::GameInfo();
    EXPECT_EQ(info.levels.GetFirstLevelName(), "Level_1");
    const auto& settings = info.settings;
    for (const std::string& name : std::vector<std::string>{
             "Level_2", "Level_5", "Level_19", "Level_22.2", settings.boost_tut_level_name,
             settings.score_level_tut_level_name, settings.bomb_tut_level_name, settings.parachute_bomb_tut_level_name,
             settings.inferno_tut_level_name, settings.hook_tut_level_name, settings.rocket_tut_level_name,
             settings.ice_potion_tut_level_name, settings.drill_tut_level_name}) {
        // A number above zero means that the name was found.
        EXPECT_GT(info.levels.NumberByName(name), 0) << name;
    }
}

TEST_F(CampaignTest, HidesAsManyGiftBoxesAsThePlayerIsToldOf) {
    // The total is stored apart from the levels, so adding or removing a box means changing
    // gift_box_count too.
    EXPECT_EQ(std::ranges::count(Levels(), true, &DataLevelListItem::has_gift_box),
              Engine::GameInfo().settings.gift_box_count);
}

TEST_F(CampaignTest, EveryLevelHasThreeMedalsAndAWinThatIsReplayed) {
    for (const DataLevelListItem& item : Levels()) {
        SCOPED_TRACE(item.name);
        const auto level = Engine::GameInfo().levels.GetItem(item.name);
        // Ends the whole test, since the level is used on the next line. The other checks let the
        // loop go on to further levels.
        ASSERT_TRUE(level);
        EXPECT_EQ(level->goals.size(), 3u);
        EXPECT_TRUE(std::filesystem::exists(TestFile("scripts/campaign/" + item.name + ".play"))) << "run pelto-prove";
    }
}

}  // namespace
}  // namespace pelto
