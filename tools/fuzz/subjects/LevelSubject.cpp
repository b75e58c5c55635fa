#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "platform/data/Resource.h"
#include "platform/ui/Label.h"
#include "tools/fuzz/Subject.h"
#include "tools/fuzz/subjects/Visitor.h"
#include "tools/script/BattleCommands.h"

namespace pelto::fuzz {
namespace {

namespace fs = std::filesystem;

/// How the map's dialog begins when a level was turned away.
constexpr std::string_view RefusalWords = "This level cannot be played: ";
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

/// A level that cannot be played is turned away with an error that says why, and the map that the player is led back
/// to must tell him. That is a sound outcome; any other error is a fault, and is logged again for the fuzzer to see.
void EnterOrBeRefused(ScriptRunner& runner, const std::string& input) {
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    {
        const Log::Capture log;
        // An empty text would ask for a level by name.
        EnterBattle(runner, {}, input.empty() ? " " : input);
        lines = log.lines;
        errors = log.errors;
    }
    const bool refused = !errors.empty() && std::ranges::all_of(errors, [](const std::string& error) {
        return error.find(" cannot be played: ") != std::string::npos;
    });
    if (!refused) {
        for (const std::string& line : lines) {
            if (std::ranges::count(errors, line) > 0) {
                Log::Error(line);
            } else {
                Log::Info(line);
            }
        }
        return;
    }
    const bool told = runner.WaitUntil([] {
        const LS* map = LS::Instance();
        const SimpleDialog* dialog = map ? map->simpleDialog.Get() : nullptr;
        return dialog && dialog->Object().IsActive() && dialog->subtitleText->Text().starts_with(RefusalWords);
    });
    if (!told) {
        throw ScriptFailure(Concat("the map does not say why the level was refused: ", errors.front()));
    }
}

void Play(const std::string& input, const fs::path&) {
    ScriptRunner runner(Visitor::SmallScreen());
    runner.Execute("skip-tutorials");
    EnterOrBeRefused(runner, input);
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
