#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "castle/blocks/CastleBlock.h"
#include "level/sublevels/SublevelManager.h"
#include "tools/script/BattleCommands.h"

namespace pelto {

/// A giant is too big for `Hit` to miss. The bystander is out of its reach.
inline const std::string Giant = " scale=4 strength=0.1 mass=0.1\n";
inline const std::string Bystander = "  Defender x=40 z=8 unbreakable\n";
inline const std::string Hit = "shoot 1.52\n";
inline const std::string Miss = "shoot 0.6\n";

/// Whole battles, played by the script runner.
class BattleTest : public testing::Test {
protected:
    void Play(const std::string& script) {
        for (const std::string_view line : Split(script, '\n')) {
            ASSERT_NO_THROW(runner.Execute(line)) << line << "\n" << runner.State().Dump();
        }
    }

    void Enter(const std::string& source, const std::string& name = "Trial") {
        const std::filesystem::path file = runner.Settings().data / (name + ".castle");
        std::ofstream(file) << source;
        Play("level-file " + file.string());
    }

    /// Without a shot, so that it happens exactly when the test says.
    static void Crush(std::string_view name) {
        Engine::shotsBeenMade = true;
        CurrentSublevel()->Object().FindObject(name)->Get<CastleBlock>()->Crush();
    }

    /// A script's paths are those of the tests folder.
    ScriptRunner runner{
        {.data = {}, .scriptFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-files"}};
};

}  // namespace pelto
