/*
 * Fires each kind of ammunition, through the script runner, at a castle laid out for it. `Kinds`
 * holds the castle, the shot and the sign that it worked, and every row goes through two tests:
 * one needs the kind to work after two misses, the other needs its effects to end with the castle
 * or the battle. Conditions are polled frame by frame, because some may hold only for a moment.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "battle/flow/BattleActivity.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/units/Character.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "tools/script/BattleCommands.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

template <class T>
int CountInCastle(const std::function<bool(const T&)>& holds) {
    return static_cast<int>(
        std::ranges::count_if(CurrentSublevel()->Object().FindAll<T>(), [&](T* t) { return holds(*t); }));
}

/// The blocks as built that are left, the bystander apart.
int Standing(const std::function<bool(const CastleBlock&)>& holds = [](auto&) { return true; }) {
    // Unbreakable blocks are left out, so a shield does not count as standing, and neither do
    // pieces that were not built with the castle.
    return CountInCastle<CastleBlock>(
        [&](auto& block) { return block.initialBrick && !block.unbreakable && holds(block); });
}

bool NoDefenders() {
    return CountInCastle<Character>([](auto& defender) { return !defender.unbreakable; }) == 0;
}

std::vector<Projectile*> Shots() {
    return Engine::weaponManager->ammo->FindAll<Projectile>();
}

/// What one kind does, at a castle that suits it.
struct Kind {
    CardType type;
    std::string castle;
    std::function<bool()> hasWorked;  ///< Must come to hold at some moment of the shot.
    std::string shot = "shoot 1.52";
};

std::string Wall(const std::string& material, int x = 0) {
    return Concat("  Block x=", x, " size=1,12,3 ", material, "\n");
}

std::function<bool()> Leaves(int blocks) {
    return [blocks] { return Standing() <= blocks; };
}

std::function<bool()> BreaksWith(std::size_t projectiles) {
    // `seen` remembers that the shot had split into that many projectiles, since they may be gone
    // when the last block falls. Each copy of the function has its own, so a row's function is
    // copied before it is called.
    return [projectiles, seen = false]() mutable {
        seen |= Shots().size() == projectiles;
        return seen && Standing() == 0;
    };
}

bool IsTornBack() {
    // The wall is built at x = 0 and the launcher stands on the negative side, so a block past -5
    // was pulled, not pushed.
    return Standing([](auto& block) { return block.Position().x < -5; }) == 1;
}

/// Only a blast or a spreading element gets past this.
const std::string Shield = "  Block size=1,14,5 unbreakable weld=world\n";

// Distances make the conditions sharp. The block for the shockwave starts at x = 8 and must pass
// 14. The ice potion has walls at 0, 4 and 15 and must freeze exactly 2, so it fails both when it
// reaches too little and when it reaches everything.
const Kind Kinds[] = {
    {CardType::Stone, Wall("wood"), Leaves(0)},
    {CardType::Multistone, Wall("glass"), BreaksWith(3)},
    {CardType::ArmoredStone, Wall("stone"), Leaves(0)},
    {CardType::ReallyBigBoulder, Wall("stone"), Leaves(0)},
    {CardType::GiantBoulder, Wall("stone") + Wall("stone", 3), Leaves(0)},
    {CardType::Bomb, Shield + Wall("wood", 5), Leaves(0)},
    {CardType::Multibomb, Shield + Wall("wood", 3), BreaksWith(3)},
    {CardType::GiantBomb, Shield + Wall("stone", 11), Leaves(0)},
    {CardType::CrazyMultibomb, Shield + Wall("wood", 3), BreaksWith(7)},
    {CardType::Bombobot, Shield + Wall("wood", 5), Leaves(0), "shoot 1.52\nsecond-tap 1.5"},
    {CardType::SplittingRocket, Shield + Wall("wood", 3), BreaksWith(3), "shoot 1.5\nsecond-tap 0.9"},
    {CardType::ParachuteBomb, "  Block x=-9 size=1,14,5 unbreakable\n  Defender\n", NoDefenders,
     "shoot 1.43\nsecond-tap 1.4"},
    {CardType::ShockwaveBomb, Shield + "  Block x=8 size=3,12,3 metal\n",
     [] { return Standing([](auto& block) { return block.Position().x > 14; }) == 1; }},
    {CardType::Drill, Wall("stone") + Wall("stone", 5) + Wall("stone", 10) + Wall("stone", 15), Leaves(0)},
    {CardType::Hook, Wall("metal"), IsTornBack},
    {CardType::Multihook, Wall("metal"), [] { return Shots().size() == 3 && IsTornBack(); }},
    {CardType::IcePotion, Wall("metal") + Wall("stone", 4) + Wall("stone", 15),
     [] { return Standing(&CastleBlock::IsFrozen) == 2; }},
    {CardType::Inferno, Shield + "  Block x=7 size=12,4,3 wood\n  Block x=14 size=2,4,3 wood\n", Leaves(0)},
    {CardType::ElectricShock,
     "  Block size=2,14,4 metal strength=9 mass=9\n  Block x=7 size=12,1,4 metal\n  Block x=16 size=6,1,4 metal : "
     "Defender\n",
     NoDefenders},
};
// A new card type without a row here stops the build.
static_assert(std::size(Kinds) == CardTypeCount);

/// Every kind of ammunition, fired by taps in a real battle.
class ArsenalTest : public testing::TestWithParam<Kind> {
protected:
    // Stops at the first line that throws, but a failure ends only this helper, not the test that
    // called it.
    void Play(const std::string& script) {
        for (const std::string_view line : Split(script, '\n')) {
            ASSERT_NO_THROW(runner.Execute(line)) << line << "\n" << runner.State().Dump();
        }
    }

    /// Two like castles, each with a bystander who keeps it from being won.
    void Enter() {
        const std::string castle = "castle\n" + GetParam().castle + "  Defender x=30 z=9 unbreakable\n";
        const std::filesystem::path file = runner.Settings().data / "Trial.castle";
        std::ofstream(file) << "ammo " << CardTypeName(GetParam().type) << " 5\ngoal defenders required\n"
                            << castle << castle;
        Play("skip-tutorials\nlevel-file " + file.string());
    }

    // Tests before each step, for at most 900 frames. Taking the function by value gives every
    // call its own copy of what the function remembers.
    bool ComesToHold(std::function<bool()> holds) {
        constexpr int Frames = 15 * 60;
        for (int frame = 0; frame < Frames; ++frame, runner.Step()) {
            if (holds()) {
                return true;
            }
        }
        return false;
    }

    void ExpectShotToEnd(const char* when) {
        EXPECT_TRUE(ComesToHold([] { return !IsDestructionUnderWay(); })) << when;
        EXPECT_FALSE(Scene::FindObject("HookCable")) << when;
    }

    void FireAndLand() {
        Play(GetParam().shot);
        // Running out of time is no failure here. The short wait afterwards gives the landing time
        // to take effect.
        ComesToHold([] { return !Projectile::NotCollidedExists(); });
        Play("wait 0.1");
    }

    ScriptRunner runner{{}};
};

TEST_P(ArsenalTest, WorksOnItsSecondUseAfterAMiss) {
    Enter();
    Play("shoot 1.62");
    ExpectShotToEnd("short");
    Engine::weaponManager->CleanProjectiles();  // A boulder would roll on into the castle.
    Play("shoot 0.6");
    ExpectShotToEnd("backwards");
    ComesToHold([] { return Shots().empty(); });
    // A copy is called, so that what it remembers never reaches the shared row. The two misses
    // must not have done the work already, or the hit would prove nothing.
    ASSERT_FALSE(std::function(GetParam().hasWorked)());

    Play(GetParam().shot);
    EXPECT_TRUE(ComesToHold(GetParam().hasWorked));
    ExpectShotToEnd("hit");
}

TEST_P(ArsenalTest, LeavesNothingRunningWhenItsCastleOrBattleGoes) {
    Enter();
    FireAndLand();
    // The bystander goes too, so nothing keeps the castle from being won and the next one comes
    // up.
    for (Character* defender : CurrentSublevel()->Object().FindAll<Character>()) {
        defender->DestroyBlock();
    }
    Play("until sublevel == 1");
    ExpectShotToEnd("next castle");

    FireAndLand();
    // Starts a new battle soon after the landing, when effects of that shot may still be running.
    Enter();
    EXPECT_FALSE(IsDestructionUnderWay());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArsenalTest, testing::ValuesIn(Kinds),
                         [](const auto& kind) { return std::string(CardTypeName(kind.param.type)); });

}  // namespace
}  // namespace pelto
