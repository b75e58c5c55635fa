/*
 * Feeds level texts to the loader and examines the castle, the log and the engine state that
 * result. A text is either JSON, often wrapped by LevelOf, or a short castle script that MakeLevel
 * turns into a level. Damage is handled at three depths: an unplayable level is refused whole, a
 * bad object is left out, and a bad value falls back or is dropped. Other tests follow the timed
 * build-up of a castle and compare the field lists of file records with those of the components
 * they fill.
 */
#include "battle_ui/stories/StoryController.h"
#include "battle_ui/stories/TalkingHeadController.h"
#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/BombBlockCombined.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/CompositeBlock.h"
#include "castle/forces/BalloonGravity.h"
#include "castle/joints/FixedJointActor.h"
#include "castle/joints/RopeJointActor.h"
#include "castle/units/Flag.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "level/file/BombBlockJsonData.h"
#include "level/file/JointJsonData.h"
#include "level/file/StoryJsonData.h"
#include "level/loading/LevelDeserializer.h"
#include "level/scenery/BGDecor.h"
#include "level/sublevels/LevelBuildUp.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "tests/support/LevelTest.h"

namespace pelto {

namespace {

class LevelLoaderTest : public LevelTest {
protected:
    // Takes sublevel objects separated by commas, so an empty string gives a level with no
    // sublevels. The name "Odd" is what the log checks look for.
    static std::string LevelOf(const std::string& sublevels) {
        return R"({"name": "Odd", "editorOnly": 1, "levelData": {"levels": [)" + sublevels + "]}}";
    }

    static std::vector<Ref<Sublevel>> Sublevels() { return Engine::sublevelManager->Levels(); }

    // Put in front of the castle scripts. The newline at its end lets a "castle" line follow
    // directly.
    static constexpr std::string_view Head = "ammo Stone\ngoal defenders required\n";
};

TEST_F(LevelLoaderTest, AFileFromAnOutsideEditorIsBuiltAsWritten) {
    // The sublevelJson member is JSON inside a string, hence its escaped quotes. Leaving out z or
    // a whole member is part of the test.
    const Sublevel* castle =
        CastleStage::ShowText(LevelOf(R"({"disabled": true}, {"sublevelJson": "{\"distanceToWeapon\": 45}",
        "castleBlocks": [
          {"id": 7, "prefabName": "Block", "castleBlock": {"material": 2, "massMultiplier": 2},
           "transform": {"position": {"x": 12, "y": 10, "z": 0}, "localScale": {"x": -2, "y": 20, "z": 4}}},
          {"id": 8, "prefabName": "Defender", "castleBlock": {"material": 5},
           "transform": {"position": {"y": 1.5}, "localScale": {"x": 1, "y": 1, "z": 1}}}],
        "bombBlocks": [{"id": 9, "prefabName": "BombCrate", "bombBlock": {"material": 1},
           "transform": {"position": {"x": 4, "y": 0.5}, "localScale": {"x": 1, "y": 1, "z": 1}}}]})"),
                              0, CastleStage::Rise::AtOnce);
    ASSERT_TRUE(castle);
    // The disabled sublevel before it is dropped and not counted, so the second one written
    // becomes number 0.
    EXPECT_EQ(castle->Name(), "Level_0");
    // The distance of 45 is measured to the left of the castle, so it turns into x = -45.
    EXPECT_EQ(castle->WeaponPosition(), Vec3(-45, 0, 0));
    EXPECT_EQ(castle->SublevelUnitCount(), 1);
    // The block, the defender and the bomb crate all count here, while only the defender counts as
    // a unit.
    EXPECT_EQ(CastleBlock::InitialBrickCount(), 3);
    EXPECT_EQ(BlockNamed("Block").id, 7);
    EXPECT_EQ(BlockNamed("Block").info->material, BlockMaterial::Metal);
    // The size is 2 x 20 x 4 = 160. The volume ignores the sign of the mirrored x scale, which the
    // transform keeps.
    EXPECT_NEAR(BlockNamed("Block").volume, 160, 0.1f);
    EXPECT_EQ(BlockNamed("Block").Object().LocalScale().x, -2) << "mirrored, as an editor may leave it";
    EXPECT_EQ(BlockNamed("Defender").info->material, BlockMaterial::Flesh);
    EXPECT_EQ(BlockNamed("BombCrate").info->material, BlockMaterial::Bomb);
    // The text says nothing about gold, so this is the value a level gets by default.
    EXPECT_FLOAT_EQ(Engine::Level()->goldRewards.coinPerCharacter, 30);

    // No camera is given, so it is fitted to the castle, whose block reaches from y = 0 to 20. The
    // eye sits at a quarter of the view height, 33 / 4 = 8.25. Looking level, the view runs from
    // -8.25 to 24.75 and has the whole block in it.
    const Vec3 eye = castle->cameraZoomParams.castlePos;
    EXPECT_NEAR(Camera::Main()->ViewSizeAt(-eye.z).y, 33, 0.2f);
    EXPECT_NEAR(eye.y, 8.25f, 0.1f);
}

TEST_F(LevelLoaderTest, ALevelThatCannotBePlayedIsRefused) {
    // Each text is paired with a part of the reason to be logged. A sublevel can be disabled
    // directly or inside its sublevelJson, and either way nothing is left to play. A repeated
    // member is refused even if both values agree, as with "name" in the last case. Inside
    // sublevelJson, the path in the message starts from the inner text.
    const std::pair<std::string, std::string> cases[] = {
        {"{oops", "cannot be played"},
        {"[]", "it is not a JSON object"},
        {R"({"levelData": 3})", "Empty Sublevels"},
        {LevelOf(""), "Empty Sublevels"},
        {LevelOf(R"({"disabled": true})"), "Empty Sublevels"},
        {LevelOf(R"({"sublevelJson": "{\"disabled\": true}"})"), "Empty Sublevels"},
        // Of a member written twice, reading keeps one, and the other may be the one that was meant.
        {LevelOf(R"({"castleBlocks": [{"prefabName": "Defender", "prefabName": "Barrel"}]})"),
         R"(its member "levelData.levels[0].castleBlocks[0].prefabName" is written twice)"},
        {LevelOf(R"({"sublevelJson": "{\"cameraZoomParams\": {\"automatic\": true, \"automatic\": false}}"})"),
         R"(its member "cameraZoomParams.automatic" is written twice)"},
        {R"({"name": "Odd", "levelData": {"levels": [{}]}, "name": "Odd"})", R"(its member "name" is written twice)"},
    };
    for (const auto& [text, why] : cases) {
        // A fresh capture for each case keeps an earlier message from passing for this one.
        const Log::Capture log;
        EXPECT_FALSE(DataInfoLevel::Parse(text, "Odd")) << text;
        EXPECT_TRUE(log.Contains("Level Odd cannot be played") && log.Contains(why)) << text;
    }
}

TEST_F(LevelLoaderTest, ABadObjectIsSkippedAndNamedInTheLog) {
    // Each record is the inside of one castle block. A vector may be an object, an array or a
    // single number for all axes, and a missing transform leaves the scale at zero. Size is judged
    // without its sign, so -1e9 is huge, and 1e60 is beyond what a float can hold.
    const std::pair<std::string, std::string> cases[] = {
        {R"("prefabName": "Nonesuch")", "Nonesuch"},
        {R"("prefabName": "../LevelDeserializer")", "empty template"},
        {R"("prefabName": "Block")", "localScale is zero"},
        {R"("prefabName": "Block", "transform": {"localScale": [1, 0, 1]})", "localScale is zero"},
        {R"("prefabName": "Block", "transform": {"localScale": [1, -1e9, 1]})", "huge"},
        {R"("prefabName": "Block", "transform": {"localScale": 1, "position": {"x": 1e60}})", "skipped"},
        {R"("prefabName": "Block", "transform": {"localScale": 1, "position": "here"})", "cannot be read"},
        {R"("prefabName": "Block", "transform": {"localScale": 1}, "castleBlock": {"massMultiplier": 0})",
         "massMultiplier"},
        {R"("prefabName": "BrickWall", "blockPrototype": {"divisions": 1e6})", "divisions"},
    };
    for (const auto& [record, message] : cases) {
        const Log::Capture log;
        const Sublevel* castle = CastleStage::ShowText(LevelOf(R"({"castleBlocks": [{)" + record + "}]}"));
        // The castle itself must still be there, as one bad object does not cost the player the
        // level.
        ASSERT_TRUE(castle) << record;
        Run(0.1f);
        EXPECT_FALSE(castle->Object().Find<CastleBlock>()) << record;
        EXPECT_TRUE(log.Contains("Level Odd") && log.Contains(message)) << record;
        // Skipping an object is logged, but not as an error.
        EXPECT_TRUE(log.errors.empty()) << record;
    }
}

TEST_F(LevelLoaderTest, ValuesOutOfRangeFallBackOrAreDropped) {
    const Log::Capture log;
    // Mixes unknown enum numbers, a negative count, a title that is not text and a distance far
    // too large, all in a level that must still load.
    const Sublevel* castle = CastleStage::ShowText(
        R"({"name": "Odd", "title": 4, "ammo": [{"type": 99}, {"type": 3}, {"count": -2}], "goals": [{"type": 12}],
        "levelData": {"levels": [{"sublevelJson": "{\"bg\": 77, \"distanceToNext\": 1e30, \"override_boost_ammo\": true}",
        "castleBlocks": [{"prefabName": "Block", "transform": {"localScale": 1}, "castleBlock": {"material": 9}}]}]}})");
    ASSERT_TRUE(castle);
    // Three entries leave two slots. Read in order, the unknown type 99 becomes Stone, type 3 is
    // Bomb, and the entry with a count of -2 is dropped.
    EXPECT_EQ(Engine::Level()->Info().ammo, std::vector<AmmoSlot>({{CardType::Stone, 1}, {CardType::Bomb, 1}}));
    // An unknown goal type has no fallback, unlike ammo, so the goal is dropped.
    EXPECT_TRUE(Engine::Level()->Info().goals.empty());
    EXPECT_EQ(castle->bg, LevelBGType::BlueSkyBG);
    EXPECT_EQ(castle->distanceToNext, 140);
    // The castle asks to override the boost ammo without listing any, and the request is not kept.
    EXPECT_FALSE(castle->override_boost_ammo);
    EXPECT_EQ(BlockNamed("Block").info->material, BlockMaterial::Wood);
    EXPECT_TRUE(log.Contains("bg") && log.Contains("material") && log.Contains("title"));
}

TEST_F(LevelLoaderTest, TorchesOfLaterCastlesBurnOnlyAtNight) {
    const std::string castle = "\n  Defender\n  Torch x=3\n";
    // Only the third castle names a background. The fourth takes over BogNight from it, while the
    // first two stay in daylight.
    CastleStage::ShowText(
        MakeLevel(Concat(Head, "castle", castle, "castle", castle, "castle bg=BogNight", castle, "castle", castle)));
    std::vector<bool> lit;
    for (const Sublevel* sublevel : Sublevels()) {
        // The list is empty only in the first round, so this expects the first castle to be active
        // and the later ones to wait inactive.
        EXPECT_EQ(sublevel->Object().IsActive(), lit.empty());
        lit.push_back(sublevel->Object().Find<Light>() != nullptr);
    }
    EXPECT_EQ(lit, std::vector({false, false, true, true}));
    EXPECT_EQ(Sublevels().back()->bg, LevelBGType::BogNightBG);
    // False even though the background is a night one and the torch burns, so IsNight cannot stand
    // in for a look at bg.
    EXPECT_FALSE(Sublevels().back()->IsNight());
    EXPECT_EQ(Engine::sublevelManager->TotalUnitCount(), 4);
}

TEST_F(LevelLoaderTest, SkippedTemplatesAreNotBuilt) {
    // Has to be set before the castle is raised, since the names are consulted while it is being
    // built.
    LevelDeserializer::Shared().SetSkipNames({"Barrel"});
    RaiseCastle("Barrel\nDefender x=5");
    EXPECT_FALSE(Scene::FindObject("Barrel"));
    // Ids follow the order in the script, and a skipped object still uses up its number: the
    // barrel was 1, and the defender remains 2.
    EXPECT_FALSE(LevelDeserializer::Shared().ObjectById(1));
    EXPECT_TRUE(LevelDeserializer::Shared().ObjectById(2));
}

TEST_F(LevelLoaderTest, ACastleRisesIntoPlaceAndThenSettles) {
    const Sublevel* castle = CastleStage::ShowText(
        MakeLevel(Concat(Head, "castle delay=1 cooldown=3\n  room : Defender, Barrel\n  Flag x=9")));
    // Just short of the one second of delay, nothing has moved yet: blocks wait 20 below their
    // place, units are shrunk to nothing, and the flag does not exist.
    Run(0.9f);
    EXPECT_EQ(BlockNamed("Block").Position().y, -20);
    EXPECT_EQ(BlockNamed("Defender").Object().LocalScale(), Vec3(0));
    EXPECT_FALSE(Scene::FindObject("Flag"));

    // Losing an object halfway must not keep the build-up from completing.
    BlockNamed("Barrel").Object().Destroy();
    // Stops at the moment the build-up ends, because the cooldown is counted from there.
    ASSERT_TRUE(RunUntil([] { return !Engine::levelBuildUpActive; }, 1));
    EXPECT_LT(castle->Drift(), 0.01f);
    EXPECT_EQ(BlockNamed("Defender").Object().LocalScale(), Vec3(1));
    EXPECT_TRUE(Scene::FindObject("Flag"));
    // The cooldown is 3 seconds: at 2.9 the castle is still settling, and at 3.1 it is done.
    Run(2.9f);
    EXPECT_TRUE(Engine::stabilizing);
    Run(0.2f);
    EXPECT_FALSE(Engine::stabilizing);
}

TEST_F(LevelLoaderTest, ACancelledBuildUpNeverCompletes) {
    auto* buildUp = CastleStage::ShowText(MakeLevel(Concat(Head, "castle\n  room : Defender")))->Get<LevelBuildUp>();
    // Lets the build-up get under way, so that there is something to cancel.
    Run(0.1f);
    ASSERT_TRUE(buildUp->IsWorking());
    buildUp->CancelBuildUp();
    Run(2);
    EXPECT_FALSE(buildUp->IsWorking());
    // Cancelling stops the work without the final steps, so the flag stays set, and code that
    // waits for it to clear would go on waiting.
    EXPECT_TRUE(Engine::levelBuildUpActive);
}

std::vector<std::string> KeysOf(RecordView record) {
    std::vector<std::string> keys;
    // Kept in a local variable so that the members outlive the loop that refers to them.
    const Json written = record.Write();
    for (const auto& [key, value] : written.Members()) {
        keys.push_back(key);
    }
    return keys;
}

// A record's settings reach its component through the two field lists, by key. Whatever is not copied so has to be
// converted by hand, or is kept by the loader: a setting added to one list and not the other would be lost silently.
template <class Record, class Target>
void ExpectCopiedExcept(std::vector<std::string> recordOnly, std::vector<std::string_view> converted) {
    // Only the keys matter here, so both sides are used with the values they are created with.
    Target& target = Scene::Create("Target").Add<Target>();
    const Record record;
    const std::vector<std::string> targetKeys = KeysOf(target);
    std::vector<std::string> missing;
    for (const std::string& key : KeysOf(record)) {
        if (std::ranges::find(targetKeys, key) == targetKeys.end()) {
            // The order of the record's keys is kept and compared below, so the expected list must
            // follow that order as well.
            missing.push_back(key);
        }
    }
    EXPECT_EQ(missing, recordOnly) << typeid(Record).name();
    // CopyMatching returns the keys that both sides have but that it could not copy as they are.
    // These need converting by hand.
    EXPECT_EQ(RecordView(target).CopyMatching(record), converted) << typeid(Record).name();
}

TEST_F(LevelLoaderTest, EveryRecordSettingReachesItsComponent) {
    // The first list names keys that the component lacks, the second those it has in another form.
    // For a fixed joint, slots1 exists only in the record, while fromRigidbody is on both sides
    // but needs converting. Two empty lists mean that every key is copied directly. When a new
    // setting makes a line fail, see that the loader handles it before adding it to a list.
    ExpectCopiedExcept<CastleBlockComJsonData, FragileBlockCombined>({"material", "tone"}, {});
    ExpectCopiedExcept<BombBoxJsonData, BombBlockCombined>({"material", "tone"}, {});
    ExpectCopiedExcept<CompositeBlockComJsonData, CompositeBlock>(
        {}, {"tileTypes", "topPillarBase", "bottomPillarBase", "buildType"});
    ExpectCopiedExcept<FixedJointActorJsonData, FixedJointActor>({"slots1", "slots2"},
                                                                 {"fromRigidbody", "toRigidbody"});
    ExpectCopiedExcept<JointActorJsonData, RopeJointActor>({"slots1", "slots2"}, {"fromRigidbody", "toRigidbody"});
    ExpectCopiedExcept<FlagJsonData, Flag>({"externalAcceleration", "tubulence"}, {});
    ExpectCopiedExcept<LightComJsonData, Light>({}, {});
    ExpectCopiedExcept<BalloonGravityJsonData, BalloonGravity>({}, {});
    ExpectCopiedExcept<BlockPrototypeJsonData, BlockPrototype>({}, {});
    ExpectCopiedExcept<BGDecorJsonData, BGDecor>({"id", "prefabName", "transform"}, {});
    ExpectCopiedExcept<StoryJsonData, StoryController>({"steps"}, {});
    ExpectCopiedExcept<TalkingHeadJsonData, TalkingHeadController>({"steps"}, {});
}

TEST_F(LevelLoaderTest, ABlocksSettingsAreTakenFromItsRecord) {
    // Complements the comparison of keys above by following actual values from the text to the
    // finished blocks.
    CastleStage::ShowText(LevelOf(R"({"castleBlocks": [
          {"id": 7, "prefabName": "Block", "castleBlock": {"durabilityMultiplier": 3, "dontPurify": true,
           "use_dark_interior": true}, "transform": {"localScale": {"x": 1, "y": 1, "z": 1}}}],
        "bombBlocks": [{"id": 9, "prefabName": "BombCrate", "bombBlock": {"explosionRadius": 4, "unbreakable": true},
           "transform": {"position": {"x": 4}, "localScale": {"x": 1, "y": 1, "z": 1}}}]})"),
                          0, CastleStage::Rise::AtOnce);
    // The cast to a reference throws if the template holds another kind of block, so a wrong type
    // cannot go unnoticed.
    auto& block = dynamic_cast<FragileBlockCombined&>(BlockNamed("Block"));
    EXPECT_FLOAT_EQ(block.durabilityMultiplier, 3);
    EXPECT_TRUE(block.dontPurify);
    EXPECT_TRUE(block.use_dark_interior);
    auto& bomb = dynamic_cast<BombBlockCombined&>(BlockNamed("BombCrate"));
    EXPECT_FLOAT_EQ(bomb.explosionRadius, 4);
    EXPECT_TRUE(bomb.unbreakable);
}

}  // namespace

}  // namespace pelto
