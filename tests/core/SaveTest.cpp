/*
 * Checks that a player's progress outlives restarts, killed processes, full disks and damaged
 * saves. Progress is held in three records, each stored as a text under its own key (gs_,
 * gs_levels and gs_ui) in one JSON file, with a backup file beside it as the good copy. Tests
 * change the records in memory, mark them dirty and synchronize them, then call Restart to read
 * the folder again. Damage is written straight into the files between a save and a restart, and
 * the captured log tells whether anything was reported.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "core/Consts.h"
#include "core/data/CardType.h"
#include "core/data/Name.h"
#include "core/saves/GameStateSaver.h"
#include "core/services/GameServices.h"
#include "platform/base/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/PlayerServices.h"
#include "platform/services/PreferenceFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/GameTest.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

class SaveTest : public GameTest {
protected:
    // Covers only the default data folder. Tests that restart into a folder of another name build
    // their paths from Folder() themselves.
    fs::path File(const char* name = "preferences.json") const { return Folder() / "data" / name; }
    static std::string TextOf(const fs::path& file) { return Resources::ReadFile(file).value_or(""); }

    /// A count in the level progress that may hold any number.
    static int& Wins() { return Engine::RetrieveLevelState("Trial").winCount; }

    /// Puts one number in all three records, so that a mixture of two saves shows.
    static void SaveEverywhere(int number) {
        // Lives until the function returns, so it spans both Synchronize calls and their writes
        // reach the disk as one. Written apart, a process killed between them could leave new
        // coins beside old wins.
        const GameStateSaver::Batch batch;
        Player().coins = number;
        Player().ui.alive_chunk_cap = number;
        Wins() = number;
        Player().SetDirty();
        Player().ui.SetDirty();
        Player().Levels.SetDirty();
        // This writes the player's and the interface's records. The levels need a call of their
        // own, and a record without its dirty mark is not written.
        Player().Synchronize();
        Player().Levels.Synchronize();
    }

    // Reads the state in memory, so it says something about the disk only after a Restart.
    static void ExpectEverywhere(int number) {
        EXPECT_EQ(Player().coins, number);
        EXPECT_EQ(Player().ui.alive_chunk_cap, number);
        EXPECT_EQ(Wins(), number);
    }

    // Replaces one text and leaves the rest of the file well formed, so only that record is
    // damaged. The file must already hold valid JSON, as the parse result is used unchecked. The
    // text is stored as a JSON string: "null" becomes a string of four letters, not a JSON null.
    void OverwriteKey(const fs::path& file, const char* key, const char* text) {
        Json texts = *Json::Parse(TextOf(file));
        texts.Set(key, text);
        std::ofstream(file) << texts.Dump();
    }

    // Kept for the whole test, so a check on it covers every restart the test makes, not just the
    // last.
    Log::Capture log;
};

TEST_F(SaveTest, FirstStartMakesAPlayerAndTheNextFindsThem) {
    const std::string id = Player().player.ID;
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(std::ssize(Player().cards.cards), CardTypeCount);
    EXPECT_EQ(std::ranges::count_if(Player().cards.cards, &DataStateCard::IsUnlocked), 1);
    EXPECT_TRUE(Player().freeChest.loot.HasChest());

    Restart();
    // Reseeded so that an ID drawn again from the same random sequence could not pass for the
    // saved one.
    SeedRandom(99);

    EXPECT_EQ(Player().player.ID, id);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SaveTest, EachRecordIsWrittenByItsOwnMarkUnderItsOwnKey) {
    Engine::RetrieveLevelState("Unlisted").smile_feeback = 1;
    // Changed without SetDirty on purpose: the next Synchronize must leave this value out of
    // gs_ui.
    Player().ui.soundOff = true;
    Player().Synchronize();
    EXPECT_EQ(Preferences::Get("gs_levels"), "");
    // The fallback is true, so a missing member fails the check. Only a stored false passes.
    EXPECT_FALSE((*Json::Parse(Preferences::Get("gs_ui")))["soundOff"].AsBool(true));

    Player().Levels.Synchronize();
    // Pins the saved format down to the order and spelling of its members, smile_feeback included.
    // Renaming one means that existing saves no longer match it.
    EXPECT_EQ(Preferences::Get("gs_levels"),
              R"({"maxCompletedLevelIndex":-1,"levels":[{"number":-1,"name":"Unlisted","highscore":0,)"
              R"("heavyDestruction":false,"earnedMedals":[],"failCount":0,"winCount":0,"nearMissCount":0,)"
              R"("timesUntilWon":0,"gift_collected":false,"smile_feeback":1}]})");
}

TEST_F(SaveTest, PlaySessionsOlderThanADayAreDropped) {
    constexpr std::int64_t Hour = 3600 * Clock::TicksPerSecond;
    // The hours add up, as each step starts from the current virtual time. Sessions start at hours
    // 0, 23, 25 and 50: at 25 the one from hour 0 is dropped, leaving two, and at 50 those from 23
    // and 25 are both over a day old, leaving one.
    for (const auto& [hoursLater, sessions] : {std::pair(0, 1u), {23, 2u}, {2, 2u}, {25, 1u}}) {
        Clock::UseVirtualCalendar(Clock::UtcTicks() + hoursLater * Hour);
        Restart();
        EXPECT_EQ(Player().stats.last_play_sessions.size(), sessions) << hoursLater;
        // Without this write the next restart would not find the session just added.
        Player().Synchronize();
    }
}

TEST_F(SaveTest, KillingASavingProcessLeavesTheOldStateOrTheNew) {
    SaveEverywhere(0);
    const std::string id = Player().player.ID;
    RandomStream random;
    int saved = 0;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        // The pipe carries no data. The child closes its writing end after its first complete
        // save, and the parent takes the resulting end of file as the signal that it may kill.
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves in an endless loop, so the alarm ends it should the parent fail
            // before killing it.
            alarm(30);
            SaveEverywhere(++saved);
            close(saving[1]);
            while (true) {
                SaveEverywhere(++saved);
            }
        }
        // End of file arrives only when every writing end is closed, so the parent must close its
        // own or the read below would wait until the child dies.
        close(saving[1]);
        char unused;
        EXPECT_EQ(read(saving[0], &unused, 1), 0);
        close(saving[0]);
        // A random pause of up to 3 ms makes the kill land at different points of a save from
        // round to round.
        usleep(random.Range(0, 3000));
        kill(child, SIGKILL);
        // Waits until the child is gone, so that it no longer holds or writes the folder that
        // Restart opens.
        waitpid(child, nullptr, 0);

        Restart();
        EXPECT_EQ(Player().player.ID, id);
        // The child counted in its own memory, so here `saved` is still the last round's number.
        // The child finished at least one later save before the signal, so an equal number would
        // mean that a completed save was lost.
        EXPECT_GT(Player().coins, saved);
        ExpectEverywhere(saved = Player().coins);
    }
    EXPECT_FALSE(log.Contains("set aside"));
}

TEST_F(SaveTest, AFullDiskKeepsTheOldFileAndTheNextSaveTriesAgain) {
    SaveEverywhere(1);
    const std::string before = TextOf(File());
    {
        const FullDisk full;
        SaveEverywhere(2);
    }

    // Two records were synchronized but only one error appears, since the batch makes them a
    // single write.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(TextOf(File()), before);
    // Nothing is marked dirty again: the failed save has to stay pending, so that a plain
    // Synchronize writes all three records.
    Player().Synchronize();
    Restart();
    ExpectEverywhere(2);
}

TEST_F(SaveTest, AFolderThatCannotBeWrittenIsAnErrorAndTheGameGoesOn) {
    // Permissions would not stop a test that runs as root.
    std::ofstream(Folder() / "file") << "not a folder";
    // The parent of this folder is an ordinary file, so the folder cannot be made, whatever rights
    // the user has.
    Restart("file/data");
    SaveEverywhere(3);
    EXPECT_FALSE(log.errors.empty());
    ExpectEverywhere(3);

    fs::remove(Folder() / "file");
    Player().Synchronize();
    Restart("file/data");
    ExpectEverywhere(3);
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndTheGoodCopyUsed) {
    SaveEverywhere(7);
    std::string repeated = TextOf(File());
    // Puts a second gs_ member before the closing brace. The file still looks like an object, but
    // the repeated key counts as damage.
    repeated.insert(repeated.rfind('}'), R"(,"gs_":"{}")");
    int count = 0;
    // The cases are a file cut short, an empty one, an array, a text that is not a string, zero
    // bytes and a repeated key. The cut one counts as damage only while the save is longer than
    // 500 bytes.
    for (const std::string& damage : {TextOf(File()).substr(0, 500), std::string(), std::string("[1]"),
                                      std::string(R"({"gs_":5})"), std::string(64, '\0'), repeated}) {
        // Only the main file is hit. Each round needs the backup to be good still, so no earlier
        // recovery may have spoiled it.
        std::ofstream(File()) << damage;
        Restart();
        ExpectEverywhere(7);
        // The numbers go up from one round to the next, so earlier damaged files are not
        // overwritten.
        EXPECT_EQ(Resources::ReadFile(Concat(File().string(), ".damaged-", ++count)), damage);
    }
}

TEST_F(SaveTest, ADamagedTextIsSetAsideAndTheGoodOneUsed) {
    SaveEverywhere(7);
    for (const auto& [key, damage] :
         {std::pair("gs_", R"({"coins":12,"ge)"), {"gs_levels", "null"}, {"gs_ui", R"({"alive_chunk_cap":"many"})"}}) {
        // The file itself stays valid here, so only the one text is replaced by its good copy, and
        // the damage is kept as a member beside it.
        OverwriteKey(File(), key, damage);
        Restart();
        ExpectEverywhere(7);
        Player().Synchronize();
        EXPECT_EQ((*Json::Parse(TextOf(File())))[Concat(key, ".damaged-1")].AsString(), damage);
    }
}

TEST_F(SaveTest, ARepeatedMemberOrAValueTheGameNeverWritesInAnyTextIsDamageAndTheGoodOneIsUsed) {
    // Joins values from all three records into one string, so a single comparison shows a change
    // in any of them. A missing level reads as -1.
    const auto progress = [] {
        const DataStateLevel* trial = Player().Levels.GetItemByName("Trial");
        return Concat(Player().coins, " coins ", Player().gems, " gems ", Player().boosts, " boosts ",
                      Player().piggy_bank_gems, " in the piggy bank, ID ", Player().player.ID, ", named ",
                      Player().player.name, ", cap ", Player().ui.alive_chunk_cap, ", won ",
                      Player().Levels.maxCompletedLevelIndex, ", highscore ", trial ? trial->highscore : -1);
    };
    const std::string longName(LongestName + 1, 'V');
    struct Damage {
        const char* key;
        std::string from, to;
    };
    // In each case `from` is replaced by `to` in the saved text of `key`. The first four repeat a
    // member, which is damage even where the last value is the right one, as with the highscore of
    // 900. The others hold numbers outside the game's range, such as level 42 where the last is
    // 41, or names one byte too long.
    const Damage cases[] = {
        {"gs_", R"({"coins":7,)", R"({"coins":0,"coins":5000,)"},
        {"gs_", R"("player":{)", R"("player":{},"player":{)"},
        {"gs_levels", R"("highscore":900)", R"("highscore":0,"highscore":900)"},
        {"gs_ui", R"({"tutorialShownLevel1")", R"({"alive_chunk_cap":1,"tutorialShownLevel1")"},
        {"gs_", R"("coins":7)", R"("coins":-7)"},
        {"gs_", R"("gems":3)", R"("gems":-3)"},
        {"gs_", R"("boosts":2)", R"("boosts":-1)"},
        {"gs_", R"("coins":7)", R"("coins":2147483647)"},
        {"gs_", R"("piggy_bank_gems":4)", R"("piggy_bank_gems":-26)"},
        {"gs_levels", R"("maxCompletedLevelIndex":7)", R"("maxCompletedLevelIndex":-7)"},
        {"gs_levels", R"("maxCompletedLevelIndex":7)", R"("maxCompletedLevelIndex":1000000)"},
        {"gs_levels", R"("maxCompletedLevelIndex":7)", R"("maxCompletedLevelIndex":42)"},
        {"gs_", R"("name":"Varnholt")", Concat(R"("name":")", longName, '"')},
        {"gs_levels", R"("name":"Trial")", Concat(R"("name":")", longName, '"')},
    };
    for (int install = 0; const auto& [key, from, to] : cases) {
        // A folder for each case keeps the number at damaged-1 and stops another case's good copy
        // from helping.
        Restart(Concat("install", ++install));
        Player().gems = 3;
        Player().boosts = 2;
        Player().piggy_bank_gems = 4;
        Player().Levels.maxCompletedLevelIndex = 7;
        Engine::RetrieveLevelState("Trial").highscore = 900;
        SaveEverywhere(7);
        const std::string before = progress();
        const fs::path file = Folder() / Concat("install", install) / "preferences.json";
        std::string damaged = Preferences::Get(key);
        // Fails if the saved text no longer contains the piece to be replaced, so a change of
        // format cannot leave a case without damage.
        ASSERT_NE(damaged.find(from), std::string::npos) << from;
        damaged.replace(damaged.find(from), from.size(), to);
        OverwriteKey(file, key, damaged.c_str());

        // The second start shows that the first one's save did not copy the damage over the good copy.
        for (int start = 0; start < 2; ++start) {
            Restart(Concat("install", install));
            EXPECT_EQ(progress(), before) << to;
            Player().SetDirty();
            Player().Synchronize();
            EXPECT_EQ((*Json::Parse(TextOf(file)))[Concat(key, ".damaged-1")].AsString(), damaged);
        }
    }
}

TEST_F(SaveTest, WithNoGoodCopyAValueTheGameNeverWritesIsReadIntoItsRange) {
    const int lastLevel = Engine::GameInfo().levels.LastNumber();
    // The table below expects 41 as the upper bound, so a change in the number of levels shows
    // here first.
    ASSERT_EQ(lastLevel, 41);
    struct Damage {
        const char* key;
        std::string from, to;
        std::function<std::string()> reading;
        std::string read;
    };
    const auto won = [] { return Concat(Player().Levels.maxCompletedLevelIndex); };
    // Numbers are moved to the nearest bound: -7 becomes -1 and 1000000 becomes 41. Names are cut
    // by bytes but never inside a character. The letter é takes two bytes, so with LongestName V's
    // after it two of them go, while after LongestName - 1 V's it would be split and is dropped
    // whole.
    const Damage cases[] = {
        {"gs_levels", R"("maxCompletedLevelIndex":7)", R"("maxCompletedLevelIndex":-7)", won, "-1"},
        {"gs_levels", R"("maxCompletedLevelIndex":7)", R"("maxCompletedLevelIndex":1000000)", won, "41"},
        {"gs_", R"("coins":7)", R"("coins":2147483647)", [] { return Concat(Player().coins); }, "100000000"},
        {"gs_", R"("piggy_bank_gems":0)", R"("piggy_bank_gems":-26)", [] { return Concat(Player().piggy_bank_gems); },
         "0"},
        {"gs_", R"("name":"Varnholt")", Concat(R"("name":"é)", std::string(LongestName, 'V'), '"'),
         [] { return Player().player.name; }, Concat("é", std::string(LongestName - 2, 'V'))},
        {"gs_", R"("name":"Varnholt")", Concat(R"("name":")", std::string(LongestName - 1, 'V'), R"(é")"),
         [] { return Player().player.name; }, std::string(LongestName - 1, 'V')},
    };
    for (int install = 0; const auto& [key, from, to, reading, read] : cases) {
        Restart(Concat("install", ++install));
        Player().Levels.maxCompletedLevelIndex = 7;
        SaveEverywhere(7);
        std::string damaged = Preferences::Get(key);
        ASSERT_NE(damaged.find(from), std::string::npos) << from;
        damaged.replace(damaged.find(from), from.size(), to);
        // Both files get the same damage, so no good copy is left to fall back on.
        for (const char* name : {"preferences.json", "preferences.backup.json"}) {
            OverwriteKey(Folder() / Concat("install", install) / name, key, damaged.c_str());
        }

        for (int start = 0; start < 2; ++start) {
            Restart(Concat("install", install));
            EXPECT_EQ(reading(), read) << to;
            EXPECT_EQ(Player().ui.alive_chunk_cap, 7);
            EXPECT_EQ(Wins(), 7);
            // Saves the corrected value, so the second start shows that it reads back unchanged.
            Player().SetDirty();
            Player().Synchronize();
            Player().Levels.SetDirty();
            Player().Levels.Synchronize();
        }
    }
}

TEST_F(SaveTest, AHugeTextIsSetAsideInAFileOfItsOwnAndIsNotSavedAgain) {
    SaveEverywhere(7);
    std::string damaged = Preferences::Get("gs_");
    damaged.replace(damaged.find("Varnholt"), 8, std::string(5'000'000, 'V'));
    OverwriteKey(File(), "gs_", damaged.c_str());

    for (int start = 0; start < 2; ++start) {
        Restart();
        ExpectEverywhere(7);
        EXPECT_EQ(Player().player.name, "Varnholt");
        Player().SetDirty();
        Player().Synchronize();
        // The name alone has five million bytes, so these limits show that it is in neither file.
        // It is kept once, in a file of its own, and the second start adds no other.
        EXPECT_LT(fs::file_size(File()), 100'000u);
        EXPECT_LT(fs::file_size(File("preferences.backup.json")), 100'000u);
        EXPECT_EQ(TextOf(File("gs_.damaged-1")), damaged);
        EXPECT_FALSE(fs::exists(File("gs_.damaged-2")));
    }

    // With no good copy, the name is cut, and only the first reading sets the text aside.
    OverwriteKey(File(), "gs_", damaged.c_str());
    OverwriteKey(File("preferences.backup.json"), "gs_", damaged.c_str());
    Restart();
    EXPECT_EQ(Player().player.name, std::string(LongestName, 'V'));
    GameStateSaver::GetGameStateJson();
    Player().SetDirty();
    Player().Synchronize();
    EXPECT_LT(fs::file_size(File()), 100'000u);
    EXPECT_EQ(TextOf(File("gs_.damaged-2")), damaged);
    EXPECT_FALSE(fs::exists(File("gs_.damaged-3")));
    ExpectEverywhere(7);
}

TEST_F(SaveTest, ALevelNamedLongerThanASaveHoldsKeepsItsProgressUnderItsNameCut) {
    const std::string name(LongestName, 'L');
    // The level's name is two letters longer than LongestName, so its progress has to be found
    // under the first LongestName letters. Saved uncut, the name would count as damage at the next
    // start.
    Engine::LoadLevelByJson(Concat(R"({"name": ")", name, R"(LL", "levelData": {"levels": [{}]}})"));
    ASSERT_TRUE(Engine::Level());
    ASSERT_TRUE(Player().Levels.GetItemByName(name));
    Player().Levels.GetItemByName(name)->highscore = 500;
    Player().Levels.SetDirty();
    Player().Levels.Synchronize();

    Restart();
    ASSERT_TRUE(Player().Levels.GetItemByName(name));
    EXPECT_EQ(Player().Levels.GetItemByName(name)->highscore, 500);
    EXPECT_FALSE(log.Contains("damaged"));
}

TEST_F(SaveTest, WithNoGoodCopyANewPlayerKeepsTheDamagedTextAndTheOtherRecords) {
    SaveEverywhere(7);
    OverwriteKey(File(), "gs_", "{broken");
    OverwriteKey(File("preferences.backup.json"), "gs_", "{broken");
    for (int start = 0; start < 2; ++start) {
        Restart();
        // Only the record without a good copy starts afresh. The other two are read from their own
        // keys and keep 7.
        EXPECT_EQ(Player().coins, 0);
        EXPECT_EQ(Player().ui.alive_chunk_cap, 7);
        EXPECT_EQ(Wins(), 7);
        EXPECT_EQ(Preferences::Get("gs_.damaged-1"), "{broken");
    }
}

TEST_F(SaveTest, ADamagedServiceRecordIsSetAsideAndTheGoodOneKept) {
    const std::string board = Consts::LeaderboardMastersID;
    // Signing in needs a Run before the score is reported, and the report needs another to be
    // carried out.
    const auto report = [this](int score) {
        GameServices::Authenticate();
        Run();
        GameServices::ReportMasterScore(score);
        Run();
    };
    const std::string damages[] = {
        Concat(R"({"scores":{")", board, R"(":1500,")", board, R"(":0}})"),
        Concat(R"({"scores":{")", board, R"(":"lots"}})"),
        Concat(R"({"scores":{")", board, R"(":15)"),
        R"({"scores":[]})",
    };
    for (int install = 0; const std::string& damage : damages) {
        const std::string folder = Concat("install", ++install);
        Restart(folder);
        report(1500);
        OverwriteKey(Folder() / folder / "preferences.json", "game_services", damage.c_str());

        Restart(folder);
        // 700 is below the earlier 1500. Had the damaged record been taken as empty, 700 would now
        // be the best score, and the restart below shows that the kept score is also on the disk.
        report(700);
        EXPECT_EQ(PlayerServices::BestScore(board), 1500) << damage;
        Restart(folder);
        EXPECT_EQ(PlayerServices::BestScore(board), 1500) << damage;
        EXPECT_EQ(Preferences::Get("game_services.damaged-1"), damage);
    }
}

TEST_F(SaveTest, WrongTypesAndMissingCardsCostOnlyThoseValues) {
    // Values of a wrong type are mixed with good ones, and only the former are lost: coins fall to
    // 0 while gems stay 40. The session time is so far in the past that its distance from now does
    // not fit a signed 64-bit number. The single card listed keeps its level and the others are
    // filled in.
    GameStateSaver::SetGameState(
        R"({"coins":"lots","gems":40,"player":[],"stats":{"last_play_sessions":[7,{"time_utc":-9223372036854775807}]},)"
        R"("cards":{"cards":[{"type":3,"level":2}]}})");
    Restart();

    EXPECT_EQ(Player().coins, 0);
    EXPECT_EQ(Player().gems, 40);
    EXPECT_EQ(std::ssize(Player().cards.cards), CardTypeCount);
    EXPECT_EQ(Player().cards.GetItem(CardType::Bomb)->level, 2);
    EXPECT_TRUE(Player().cards.GetItem(CardType::Stone)->IsUnlocked());
}

TEST_F(SaveTest, ASecondRunningCopyCannotWrite) {
    SaveEverywhere(1);
    // Gives up this process's hold on the folder, so that firstCopy can take it and play the other
    // running game until the test ends.
    Runtime::Reset();
    const PreferenceFile firstCopy(Folder() / "data", false);
    const std::string before = TextOf(File());

    EXPECT_FALSE(Preferences::Open(Folder() / "data"));
    // The folder could not be opened, so this changes the state in memory while the file must stay
    // as it was.
    SaveEverywhere(2);

    EXPECT_EQ(TextOf(File()), before);
    EXPECT_TRUE(log.Contains("another running copy"));
}

TEST_F(SaveTest, ClearedProgressDoesNotComeBackFromTheGoodCopy) {
    for (const auto clear : {GameStateSaver::DELETE_ALL, GameStateSaver::WIPE_ALL}) {
        SaveEverywhere(7);
        Restart();
        clear();
        EXPECT_EQ(Player().coins, 0);
        // The save before clearing held 7 coins. Finding 0 after another start shows that the old
        // progress was not taken back from the backup.
        Restart();
        EXPECT_EQ(Player().coins, 0);
        EXPECT_EQ(Player().Levels.maxCompletedLevelIndex, -1);
    }
}

}  // namespace

}  // namespace pelto
