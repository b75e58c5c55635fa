/*
 * Starts the game on damaged saves, or merges damaged cloud texts into a running one, and plays on
 * from there. The samples come from real play: a folder that serves as both save and cloud is read
 * before and after a level is played at each stage of progress. A damaged save must carry the
 * player through a tour of the map, a level and a second start. Damaged cloud texts are merged
 * into a healthy game, which must not lose by it.
 */
#include <fstream>

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/saves/CloudManager.h"
#include "platform/data/Resource.h"
#include "platform/services/Settings.h"
#include "tools/fuzz/Subject.h"
#include "tools/fuzz/subjects/Visitor.h"
#include "tools/script/TemporaryFolder.h"

namespace pelto::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr char SaveFile[] = "preferences.json";
// Each key is a field in the sample's record and, with `.json` added, a file in the cloud folder.
// `ReadCloud` and `WriteCloud` both rely on that.
constexpr const char* CloudKeys[] = {CloudManager::STATE_KEY, CloudManager::UI_KEY, CloudManager::LEVELS_KEY};
constexpr int SampledProgress[] = {0, 3, 12};  ///< Levels won.

// Ends on the map or throws, since `ReturnToMap` does not give up quietly.
void WinALevel(ScriptRunner& runner) {
    runner.Execute("level-file " PELTO_TEST_FILES "/levels/TwoGiants.castle");
    Visitor visitor(runner);
    visitor.Storm();
    visitor.ReturnToMap();
}

void Advance(ScriptRunner& runner, int levelsWon) {
    runner.Execute("skip-tutorials");
    runner.Execute(Concat("progress ", levelsWon));
    runner.Execute("give coins 5000");
    runner.Execute("give gems 100");
}

/// What `read` makes of the data folders of players at several stages of the game. Their cloud is the same folder.
std::vector<std::string> SamplePlayers(std::string (*read)(const fs::path& folder)) {
    const Log::Capture quiet;
    std::vector<std::string> samples;
    // Two samples a stage, so the three stages give six: 0, 3 and 12 levels won, each before and
    // after one more battle.
    for (const int levelsWon : SampledProgress) {
        // Declared before the runner and so destroyed after it: the runner's data folder has to
        // last as long as the runner.
        const TemporaryFolder folder;
        ScriptRunner runner({.data = folder.Path()});
        Settings::Current().cloud_folder = folder.Path();
        Advance(runner, levelsWon);
        samples.push_back(read(folder.Path()));
        WinALevel(runner);
        samples.push_back(read(folder.Path()));
    }
    return samples;
}

std::vector<std::string> Words() {
    return {"Level_1", "Level_2", "Level_42", "Boost_tut", "Nowhere", "0", "-1", "9223372036854775807"};
}

// A save that is not there gives an empty sample instead of an error.
std::string ReadSave(const fs::path& folder) {
    return Resources::ReadFile(folder / SaveFile).value_or("");
}

void PlaySave(const std::string& input, const fs::path& scratch) {
    // The stream is a temporary that closes at the end of this statement, so the whole input is on
    // disk before the runner starts. Binary mode keeps its bytes as they are.
    std::ofstream(scratch / SaveFile, std::ios::binary) << input;
    ScriptRunner runner({.data = scratch});
    Settings::Current().video_seconds = 0.1f;
    Visitor visitor(runner);
    visitor.TourMap();
    WinALevel(runner);
    runner.StartGame();
    visitor.ReturnToMap();
}

/// The cloud's files as one record of texts by key.
std::string ReadCloud(const fs::path& folder) {
    Json cloud;
    for (const char* key : CloudKeys) {
        cloud.Set(key, Resources::ReadFile(folder / Concat(key, ".json")).value_or(""));
    }
    return cloud.Dump();
}

// An input that no longer parses goes whole into all three files, so broken JSON reaches the
// reader of each key. Otherwise each file gets only the string under its key.
void WriteCloud(const std::string& input, const fs::path& folder) {
    const std::optional<Json> cloud = Json::Parse(input);
    for (const char* key : CloudKeys) {
        std::ofstream(folder / Concat(key, ".json"), std::ios::binary) << (cloud ? (*cloud)[key].AsString() : input);
    }
}

// Coins and gems must be exactly what they were, so a gain fails as well. Levels may only improve:
// one with a highscore of 900 and 2 stars may come back with 900 and 3, but not with 899, and not
// be gone. The tutorial's mark must be set afterwards, whatever the cloud says.
bool LostNothing(const DataGameState& before, DataGameState& after) {
    const auto isKept = [&](const DataStateLevel& level) {
        const DataStateLevel* now = after.Levels.GetItem(level.number);
        return now && now->highscore >= level.highscore && now->EarnedStars() >= level.EarnedStars();
    };
    return after.coins == before.coins && after.gems == before.gems && after.ui.tutorialShownLevel1 &&
           after.Levels.maxCompletedLevelIndex >= before.Levels.maxCompletedLevelIndex &&
           std::ranges::all_of(before.Levels.levels, isKept);
}

void PlayCloud(const std::string& input, const fs::path& scratch) {
    WriteCloud(input, scratch);
    ScriptRunner runner({});
    Advance(runner, 2);
    Visitor visitor(runner);
    visitor.ReturnToMap();

    // A copy, because the merge works on the live state. It is taken before the cloud folder is
    // set, so that nothing from the damaged texts is in it.
    const DataGameState before = Engine::GameState();
    Settings::Current().cloud_folder = scratch;
    CloudManager::Synchronize();
    runner.Wait(1);
    if (!LostNothing(before, Engine::GameState())) {
        throw ScriptFailure("merging the cloud's texts took something from the player");
    }
    visitor.PressEach({"Options", "Stats"});
    WinALevel(runner);
}

}  // namespace

// A lambda that captures nothing converts to the plain function pointer that `Subject` holds, so
// the choice of reader is made inside it.
Subject SaveSubject() {
    return {"save", [] { return SamplePlayers(ReadSave); }, Words, PlaySave};
}

Subject CloudSubject() {
    return {"cloud", [] { return SamplePlayers(ReadCloud); }, Words, PlayCloud};
}

}  // namespace pelto::fuzz
