#include "level/file/DataInfoLevel.h"
#include "platform/data/Resource.h"
#include "tools/fuzz/Subject.h"
#include "tools/fuzz/subjects/Visitor.h"
#include "tools/script/BattleCommands.h"

namespace pelto::fuzz {
namespace {

namespace fs = std::filesystem;

/// Bytes. Larger levels have nothing new in them, and take longer to play.
constexpr std::size_t LargestSample = 70'000;

std::vector<std::string> Samples() {
    std::vector<std::string> samples = {ReadLevelFile(PELTO_TEST_FILES "/levels/Sampler.castle"),
                                        ReadLevelFile(PELTO_TEST_FILES "/levels/Supplies.castle")};
    for (const std::string& path : Resources::List("Data/Levels")) {
        const std::string text = Resources::ReadText(path).value_or("");
        if (text.starts_with('{') && text.size() <= LargestSample) {
            samples.push_back(text);
        }
    }
    return samples;
}

std::vector<std::string> Words() {
    std::vector<std::string> words = {"Level_1",  "Boost_tut", "Score_tut", "Bomb_tut",
                                      "Hook_tut", "Trebuchet", "#ff8000"};
    for (const std::string& path : Resources::List("Prefabs/Blocks")) {
        words.push_back(fs::path(path).filename());
    }
    return words;
}

bool IsRefused(const std::string& input) {
    const Log::Capture quiet;
    return !DataInfoLevel::Parse(input, "");
}

void Play(const std::string& input, const fs::path&) {
    ScriptRunner runner(Visitor::SmallScreen());
    runner.Execute("skip-tutorials");
    // A level that cannot be played at all rightly logs an error, but must still lead back to the map.
    const auto expectedErrors = IsRefused(input) ? std::make_unique<Log::Capture>() : nullptr;
    // An empty text would ask for a level by name.
    EnterBattle(runner, {}, input.empty() ? " " : input);
    Visitor visitor(runner);
    visitor.Storm();
    runner.Execute("draw");
    visitor.ReturnToMap();
}

}  // namespace

Subject LevelSubject() {
    return {"level", Samples, Words, Play};
}

}  // namespace pelto::fuzz
