/*
 * Checks the level compiler from its error reports, through the level file, to castles standing in
 * the physics scene. Some tests only compile and read text; the others raise castles and measure
 * them. Campaign and sampler castles share one check that they stand by themselves, and the gift
 * boxes of the campaign also go through a sweep for an open way in. Inside loops, the source text
 * or a scoped trace tells which case failed.
 */
#include "battle_ui/hud/GiftBox.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/modifiers/GoalTarget.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "level/Level.h"
#include "level/loading/LevelDeserializer.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "tests/support/LevelTest.h"
#include "tools/levels/output/LevelCompiler.h"

namespace pelto {

namespace {

class LevelMakerTest : public LevelTest {};

TEST_F(LevelMakerTest, MistakesAreReportedWithTheirLine) {
    const struct {
        std::string lines;
        int line;
        std::string message;
    } cases[] = {
        {"  towr", 5, "neither in templates.txt"},
        {"  room widht=3", 5, "'widht=3' means nothing here"},
        {"  room w=wide", 5, "not a number"},
        {"  room w=1", 5, "too small"},
        {"  tower\n      room\n    roof", 7, "indentation"},
        {"  roof on=keep", 5, "named 'keep'"},
        {"  wall\n  Barrel x=1", 6, "of line 5"},
        {"  room w=5 : Sheep, Sheep", 5, "overlaps"},
        {"  Barrel y=2", 5, "nothing under it"},
        {"  Block @a y=9\n  Block hang=a", 5, "nothing under it"},
        {"  Block\n    Plank w=8\n      Block metal x=3", 6, "would tip over"},
        {"  tower\n    room repeat=13", 6, "top of the world"},
        {"castle\n  wall", 5, "no defender"},
        {"goal crush king", 5, "hold 0 of the target 'king'"},
        {"goal crush barrel 2 \"Burst [x] barrels\"", 5, "write the number out"},
        {"ammo Pebble", 5, "not one of: Stone"},
        {"open-goals soon", 5, "needs the reason in quotes"},
        {"  mill blades=9", 5, "9 sails do not fit"},
    };
    for (const auto& [lines, line, message] : cases) {
        const auto errors =
            maker::CompileLevel("Test", "ammo Stone\ngoal defenders required\ncastle\n  Defender x=30\n" + lines,
                                Templates())
                .errors;
        ASSERT_FALSE(errors.empty()) << lines;
        EXPECT_EQ(errors.front().line, line) << lines;
        EXPECT_NE(std::string(errors.front().what()).find(message), std::string::npos) << errors.front().what();
    }
}

// The battle ends when the last defender falls, so a campaign level must not leave a required goal that can outlast
// them, unless its author says why.
TEST_F(LevelMakerTest, RefusesARequiredGoalThatCanOutlastTheDefenders) {
    // The last case has the same open goal as the first but no `number 3`, and is accepted: the
    // rule binds numbered levels alone.
    const struct {
        std::string lines;
        bool refused;
    } cases[] = {
        {"number 3\ngoal crush chest required", true},
        {"number 3\ngoal hit king required", true},
        {"number 3\ngoal destroy 0.7 required", true},
        {"number 3\ngoal crush king required", false},
        {"number 3\ngoal crush chest", false},
        {"number 3\ngoal score 900 required", false},
        {"number 3\ngoal crush chest required\nopen-goals \"The chest stands in the open\"", false},
        {"goal crush chest required", false},
    };
    for (const auto& [lines, refused] : cases) {
        const auto errors = maker::CompileLevel("Test",
                                                "ammo Stone\ngoal defenders required\n" + lines +
                                                    "\ncastle\n  GoalKing x=30\n  GoalChest x=24\n",
                                                Templates())
                                .errors;
        if (!refused) {
            EXPECT_EQ(errors.size(), 0u) << lines << ": " << (errors.empty() ? "" : errors.front().what());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << lines;
        EXPECT_EQ(errors.front().line, 4) << lines;
        EXPECT_NE(std::string(errors.front().what()).find("open-goals"), std::string::npos) << errors.front().what();
    }
}

TEST_F(LevelMakerTest, SettingsStoriesAndMirrorImagesReachTheFile) {
    const auto level = DataInfoLevel::Parse(MakeLevel(R"(
ammo Stone 3 Bomb
goal score 900 required
loot : GoldenChest : Cards Drill 2 4
castle bg=SnowNight distance=72 boosts=Hook
  room x=-9 mirror : Defender @guard x=1
  story
    guard2 "Well, well: a rock."
)"),
                                            "");
    ASSERT_TRUE(level);
    // `Bomb` without a number gives 1.
    EXPECT_EQ(level->ammo, (std::vector<AmmoSlot>{{CardType::Stone, 3}, {CardType::Bomb, 1}}));
    EXPECT_TRUE(level->IsScoreLevel());
    EXPECT_EQ(level->loot.GetLootById(level->loot.items.at(0).subItems.at(0))->cardType, CardType::Drill);

    const SublevelJsonData& castle = level->levelData.levels.at(0);
    SublevelSettings settings;
    ReadRecord(castle.sublevelJson, settings);
    EXPECT_EQ(settings.bg, LevelBGType::SnowNightBG);
    EXPECT_EQ(settings.distanceToWeapon, 72);
    EXPECT_TRUE(settings.override_boost_ammo);

    const auto& step = castle.stories.at(0).steps.at(0);
    EXPECT_EQ(step.text, "Well, well: a rock.");
    // The room at x = -9 has its guard 1 further on, at -8. `mirror` adds the image of that room
    // on the other side, where `guard2` stands at 8.
    EXPECT_EQ(std::ranges::find(castle.castleBlocks, step.character_id, &CastleBlockJsonData::id)->transform.position,
              Vec3(8, 1.5f, 0));
}

// Raises each catalogue kind in a castle of its own and measures its colliders, so a template
// whose size, centre or goal target changes without its catalogue entry is caught here.
TEST_F(LevelMakerTest, ItsCatalogueAgreesWithTheTemplates) {
    for (const auto& [name, kind] : Templates().Kinds()) {
        SCOPED_TRACE(name);
        // A name with no template fails the standing test of any level that uses it.
        if (!LevelDeserializer::BlockTemplate(name)) {
            continue;
        }
        RaiseCastle(name + " y=0.02 loose\nDefender x=30");
        // Id 1 is the kind under test, which comes first in the castle. The defender is there
        // because `RaiseCastle` needs one.
        SceneObject& object = *LevelDeserializer::Shared().ObjectById(1);
        // The box starts as a point at the object's position and grows to cover the colliders. A
        // template without colliders therefore measures zero.
        Bounds bounds{object.Position(), object.Position()};
        for (const Collider* collider : object.GetAll<Collider>()) {
            bounds.Include(collider->WorldBounds());
        }
        EXPECT_LT(Distance(bounds.Size(), kind.size), 0.15f);
        EXPECT_LT(Distance(bounds.Center(), object.Position()), 0.05f);
        // A kind that is no goal target must have an empty target in the catalogue.
        EXPECT_EQ(object.Get<GoalTarget>() ? object.Get<GoalTarget>()->id : "", kind.target);
    }
}

class LevelsStandTest : public LevelTest {
protected:
    // The castle must settle first. Setting the shot flag then lets it be broken, and it has 20
    // seconds in which it must not lose a unit, crush a block or let one stray by 0.2.
    static void ExpectToStand(const Sublevel& castle) {
        RunUntil([] { return !Engine::stabilizing; });
        Engine::shotsBeenMade = true;
        Run(20);
        EXPECT_EQ(castle.LivingUnitCount(), castle.SublevelUnitCount());
        EXPECT_EQ(Engine::Level()->Stats().BlocksCrushed(), 0);
        const Sublevel::Stray stray = castle.FarthestStray(CastleStage::IsDriven);
        EXPECT_LT(stray.distance, 0.2f) << stray.block->Name() << " at " << ToJson(stray.block->Position()).Dump();
        EXPECT_TRUE(RunUntil(Engine::IsCurrentSceneStable, 3));
    }
};

/// A gift box counts only if a shot can break it: it lies in the line of fire, above the ground, and some straight way
/// in, from the launcher's side or from above, is barred by nothing that cannot be broken.
class GiftBoxReach {
public:
    /// What keeps a shot from it, or nothing.
    static std::string Fault(const CastleBlock& gift) {
        Bounds bounds{gift.Position(), gift.Position()};
        for (const Collider* collider : gift.Object().GetAll<Collider>()) {
            bounds.Include(collider->WorldBounds());
        }
        const std::string where = " at " + ToJson(gift.Position()).Dump();
        if (gift.unbreakable) {
            return "unbreakable" + where;
        }
        if (bounds.min.y < -Tolerance) {
            return "below the ground" + where;
        }
        // The box passes if it overlaps the strip from z = -1 to 1 at all. One that spans 0.8 to
        // 1.6 is still in it; one from 2 to 3 is out.
        if (bounds.min.z > LineOfFire || bounds.max.z < -LineOfFire) {
            return "out of the line of fire" + where;
        }
        if (std::ranges::none_of(Ways, [&](float degrees) { return IsOpen(gift, bounds.Center(), degrees); })) {
            return "walled in" + where;
        }
        return "";
    }

private:
    static constexpr float Tolerance = 0.05f;
    static constexpr float LineOfFire = 1;  ///< Half the width, in z, of what a shot sweeps.
    static constexpr float ShotRadius = 0.4f;
    static constexpr float Reach = 80;
    // Degrees from the positive x axis, in steps of 10: 90 points straight up and 180 to the
    // launcher's side. One open way is enough.
    static constexpr std::array Ways{90.0f, 100.0f, 110.0f, 120.0f, 130.0f, 140.0f, 150.0f, 160.0f, 170.0f, 180.0f};

    // Sweeps a ball of the shot's radius outwards from the middle of the gift, to find what would
    // stand in the way of a shot coming in along that line.
    static bool IsOpen(const CastleBlock& gift, const Vec3& from, float degrees) {
        const Vec3 way = AngleAxis(degrees, Axis::Forward) * Axis::Right;
        for (const RayHit& hit : Physics::SphereCast({from, way}, ShotRadius, Reach)) {
            // Triggers bar no shot, and the sweep starts inside the gift itself.
            if (hit.collider->IsTrigger() || &hit.collider->Object() == &gift.Object()) {
                continue;
            }
            const CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&hit.collider->Object());
            // An object that belongs to no castle block bars the way just like an unbreakable
            // block. Breakable blocks are passed over, since shots can clear them.
            if (!block || block->unbreakable) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(LevelsStandTest, EveryCastleOfTheCampaign) {
    const std::vector<DataLevelListItem> levels = Engine::GameInfo().levels.levelList;
    ASSERT_FALSE(levels.empty());
    for (const DataLevelListItem& level : levels) {
        for (int i = 0; i < level.sublevelCount; ++i) {
            SCOPED_TRACE(Concat(level.name, ", castle ", i));
            // Each castle's capture keeps its errors from the check in the fixture's destructor,
            // so they are compared below, where the trace names the castle.
            const Log::Capture log;
            const Sublevel* castle = CastleStage::Show(level.name, i);
            ASSERT_TRUE(castle);
            ExpectToStand(*castle);
            for (const GiftBox* gift : castle->Object().FindAll<GiftBox>()) {
                EXPECT_EQ(GiftBoxReach::Fault(*gift->Get<CastleBlock>()), "");
            }
            EXPECT_FALSE(log.Contains("Level " + level.name)) << log.lines.front();
            EXPECT_EQ(log.errors, std::vector<std::string>());
        }
    }
}

TEST_F(LevelsStandTest, AGiftBoxMustBeWithinAShotsReach) {
    const std::pair<std::string, std::string> cases[] = {
        {"room : Defender, GiftBox", ""},
        {"tower unbreakable\n  room : Defender, GiftBox\n  roof", "walled in"},
        {"room d=10 : Defender, GiftBox z=2.5", "out of the line of fire"},
    };
    for (const auto& [lines, fault] : cases) {
        RaiseCastle(lines);
        EXPECT_EQ(GiftBoxReach::Fault(BlockNamed("GiftBox")).substr(0, fault.size()), fault) << lines;
    }
}

TEST_F(LevelsStandTest, EveryConstructionOfTheMaker) {
    const std::string level = MakeLevel(Resources::ReadFile(TestFile("levels/Sampler.castle")).value());
    // The loop ends when `ShowText` gives null for an index past the last castle, so a castle
    // added to the sampler is tested without a change here.
    for (int i = 0; const Sublevel* castle = CastleStage::ShowText(level, i); ++i) {
        SCOPED_TRACE(Concat("castle ", i));
        ExpectToStand(*castle);
    }
}

}  // namespace

}  // namespace pelto
