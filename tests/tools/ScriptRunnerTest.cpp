/*
 * Checks two rules of the script runner, each by a command that must throw `ScriptFailure`.
 */
#include "tests/support/BattleTest.h"

namespace pelto {
namespace {

class ScriptRunnerTest : public BattleTest {};

TEST_F(ScriptRunnerTest, ABalanceBelowZeroFailsTheScript) {
    for (const char* balance : {"coins", "gems", "boosts"}) {
        Play(Concat("give ", balance, " 2\ngive ", balance, " -2\nwait 0.1"));
        // The `give` itself is accepted, and the failure comes only with the `wait` after it. A
        // balance of exactly 0 has just passed.
        runner.Execute(Concat("give ", balance, " -1"));
        EXPECT_THROW(runner.Execute("wait 0.1"), ScriptFailure) << balance;
        Play(Concat("give ", balance, " 1"));
    }
}

TEST_F(ScriptRunnerTest, TheMapIsReachedFromABattleButNotFromWhereNoButtonLeadsToIt) {
    Play("skip-tutorials\nprogress 3\npress Start\nlevel Level_3\nshoot 1.5\nreach-map 30\nexpect scene == LS");

    Play("scene scenes/Panel.json");
    EXPECT_THROW(runner.Execute("reach-map 5"), ScriptFailure);
}

}  // namespace
}  // namespace pelto
