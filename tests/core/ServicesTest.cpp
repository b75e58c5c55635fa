/*
 * Drives the ad, score, achievement and settings services through their static calls and checks
 * the traces they leave. Callbacks add words to one string, analytics go to a file in the test
 * folder, and progress has to come back after Restart. Because the words are appended, comparing
 * the string checks the order of callbacks as well as their number. Settings are changed in place
 * before the call they should affect, game time moves with Run, and the calendar is moved
 * separately through Clock.
 */
#include <fstream>

#include "battle/rewards/AchievementLogic.h"
#include "core/services/AdManager.h"
#include "core/services/GameServices.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/services/views/LeaderboardView.h"
#include "platform/services/views/ServiceView.h"
#include "platform/ui/Label.h"
#include "tests/support/GameTest.h"

namespace pelto {
namespace {

class ServicesTest : public GameTest {
protected:
    ServicesTest() {
        Settings::Current().analytics_file = Folder() / "events";
        // With half a second per video, Run(1) is long enough to see one through to its end.
        Settings::Current().video_seconds = 0.5f;
    }

    // The action holds this and the bare pointer, not a copy of the text, so pass string literals
    // and let the fixture outlive the callback.
    Action Note(const char* what) {
        return {Owner::Process(), [this, what] { notes += what; }};
    }
    void ShowVideo(const char* placement) {
        AdManager::ShowRewardVideo(placement, Note("reward "), Note("close "), Note("error "));
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        // The file holds one JSON object per line. If nothing was ever written, the first getline
        // fails and the list is empty.
        std::ifstream file(Folder() / "events");
        for (std::string line; std::getline(file, line);) {
            names.push_back(Json::Parse(line).value()["event"].AsString());
        }
        return names;
    }

    std::string notes;
};

TEST_F(ServicesTest, AWatchedVideoPaysOnceAndMutesTheGameMeanwhile) {
    ShowVideo(AdManager::shop);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    // Asked for while the first video is still on, this one is refused at once, which is why
    // "error " comes before "reward ". It also leaves no second ad_start among the events.
    ShowVideo(AdManager::play_on);
    Run(1);

    EXPECT_EQ(notes, "error reward close ");
    EXPECT_FALSE(AdManager::AdActive());
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ad_start", "ad_complete", "ad_offer"}));
}

TEST_F(ServicesTest, AVideoClosedEarlyPaysNothingAndKeepsTheBackKeyToItself) {
    ShowVideo(AdManager::shop);
    // The key goes down after the video has opened and before the next step, so the video is there
    // to take it. Once it has, nothing behind the video may still see the key as held.
    Input::SetBackKey(true);
    Run();
    EXPECT_FALSE(Input::IsBackHeld());
    Run(1);
    EXPECT_EQ(notes, "close ");
}

TEST_F(ServicesTest, APlacementStaysCappedOverARestartUntilTheNextDay) {
    // One finished video uses up a cap of one. The count must outlive Restart, and it is kept per
    // placement, so play_on stays open while shop is refused.
    Settings::Current().video_cap = 1;
    ShowVideo(AdManager::shop);
    Run(1);
    Restart();

    ShowVideo(AdManager::shop);
    EXPECT_EQ(notes, "reward close error ");
    EXPECT_FALSE(AdManager::IsRewardVideoCapped(AdManager::play_on));
    // A full day of 86,400 seconds reaches the next date whatever the hour was.
    Clock::UseVirtualCalendar(Clock::UtcTicks() + 24 * 3600 * Clock::TicksPerSecond);
    EXPECT_FALSE(AdManager::IsRewardVideoCapped(AdManager::shop));
}

TEST_F(ServicesTest, OfflineHasNoVideoAndTheEditorPaysWithoutReporting) {
    Settings::Current().offline = true;
    ShowVideo(AdManager::shop);
    // Offline is still on here, so the editor setting outweighs it: the reward is paid without a
    // video, and "close " is not called.
    Settings::Current().development_editor = true;
    ShowVideo(AdManager::shop);
    AdManager::ShopRewardVideoWatched();

    EXPECT_EQ(notes, "error reward ");
    EXPECT_TRUE(Events().empty());
}

TEST_F(ServicesTest, TheShopRewardIsSavedAndStartsItsCooldown) {
    // Taken by value, so the amounts do not depend on what Restart does to the game info.
    const DataGameSettings settings = Engine::GameInfo().settings;
    EXPECT_FALSE(AdManager::FreeChestCooldownActive());
    AdManager::ShopRewardVideoWatched();
    Restart();

    EXPECT_EQ(Player().gems, settings.shop_gem_reward);
    Clock::UseVirtualCalendar(Clock::UtcTicks() + (settings.free_chest_cooldown_seconds - 5) * Clock::TicksPerSecond);
    EXPECT_TRUE(AdManager::FreeChestCooldownActive());
    // The second jump starts from the clock already moved, so together they make up the whole
    // cooldown. For 600 seconds, the checks fall at 595, still active, and at 600, over.
    Clock::UseVirtualCalendar(Clock::UtcTicks() + 5 * Clock::TicksPerSecond);
    EXPECT_FALSE(AdManager::FreeChestCooldownActive());
}

TEST_F(ServicesTest, TheLeaderboardSignsInAndShowsTheBestScore) {
    // Reported before signing in, 9000 does not count, or it would be shown as the best. Of the
    // later two, 700 does not replace 1500.
    GameServices::ReportMasterScore(9000);
    GameServices::Authenticate();
    Run();
    GameServices::ReportMasterScore(1500);
    GameServices::ReportMasterScore(700);
    Restart();

    GameServices::ShowMastersLeaderboard(Note("failed"));
    Run();
    ASSERT_TRUE(Scene::Find<LeaderboardView>());
    EXPECT_EQ(Scene::Find<LeaderboardView>()->score->Text(), "1,500");

    Settings::Current().game_services = false;
    GameServices::ShowAchievements(Note("failed"));
    // The callback comes without a Run in between. A single "failed" also shows that the
    // leaderboard call above did not fail.
    EXPECT_EQ(notes, "failed");
}

TEST_F(ServicesTest, AViewClosedWithoutAnErrorLogsNoError) {
    GameServices::Authenticate();
    Run();
    for (const auto& [show, name] : {std::pair(&GameServices::ShowMastersLeaderboard, "Leaderboard"),
                                     {&GameServices::ShowAchievements, "Achievements"}}) {
        // Made anew for each view, so lines from the first cannot satisfy or spoil the checks on
        // the second.
        const Log::Capture log;
        show(Note("failed"));
        Run();
        ServiceView* view = Scene::Find<ServiceView>();
        ASSERT_TRUE(view) << name;
        view->Close();
        Run();
        EXPECT_TRUE(log.Contains(Concat(name, " view dismissed."))) << name;
        EXPECT_FALSE(log.Contains("Error")) << name;
    }
    EXPECT_EQ(notes, "");
}

TEST_F(ServicesTest, AnAchievementCompletesOnceAndOthersShowTheirProgress) {
    Player().stats.unitsKilledRaw = 60;
    Player().stats.totalScore = 250'000;
    Engine::Achievements().CheckAll();
    // The repeated check must find nothing new, hence a single entry and a single event below.
    Engine::Achievements().CheckAll();
    Restart();

    EXPECT_EQ(Player().stats.completed_achievements, std::vector<std::string>{"com.tallowmere.pelto.kill_units1"});
    EXPECT_EQ(Events(), std::vector<std::string>{"achievement_unlocked"});
    std::map<std::string, double> percent;
    for (const auto& achievement : PlayerServices::Achievements()) {
        // Looking up a missing key in this map gives 0, so an achievement that is not listed fails
        // the comparisons below instead of throwing.
        percent[ReplaceAll(achievement.Identifier, AchievementLogic::IdPrefix, "")] = achievement.percent;
    }
    EXPECT_EQ(percent["kill_units1"], 100);
    EXPECT_EQ(percent["score1"], 50);
    EXPECT_EQ(percent["score3"], 5);
}

TEST_F(ServicesTest, ABadSettingIsPassedOverWithoutBeingLogged) {
    std::ofstream(Folder() / "settings")
        << "# mine\n offline = true \r\nvideo_cap = many\nads_key = s3cret\nplayer_name = Ada = B\n";
    const Log::Capture log;

    const Settings settings = Settings::FromFile(Folder() / "settings");

    EXPECT_TRUE(settings.offline);
    EXPECT_EQ(settings.video_cap, Settings().video_cap);
    EXPECT_EQ(settings.player_name, "Ada = B");
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FALSE(log.Contains("s3cret"));
}

}  // namespace

}  // namespace pelto
