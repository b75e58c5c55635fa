/*
 * Drives the effect code through its public calls and components, then looks up what exists in the
 * scene: score labels, flying sprites, debris, bubbles, timed effects, camera shake and orb
 * effects. Most tests trigger an effect, advance the simulated clock with Run or RunUntil, and
 * check that the effect appeared, kept to its budget and went away. Score is observed apart from
 * visuals, through an EventLog that must exist before the call that raises the event. Several
 * tests depend on pooling, where an object that was put away is handed out again and must carry
 * nothing over from its earlier use.
 */
#include "battle_ui/GameUIController.h"
#include "castle/blocks/CastleBlock.h"
#include "core/Engine.h"
#include "core/budgets/PurifierList.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "tests/support/BattleTest.h"
#include "tests/support/EventLog.h"
#include "tests/support/ShootingRangeTest.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/EffectModifier.h"
#include "weapons/effects/Particle3D.h"
#include "weapons/effects/ScoreParticle.h"
#include "weapons/effects/SpriteSpawner.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

class EffectsTest : public ShootingRangeTest {
protected:
    EffectsTest() { ShowEffectsAsInABattle(); }
};

TEST_F(EffectsTest, DamageScoresInStepsOfFiftyUpToAThousand) {
    struct Case {
        float damage, hp;
        bool initialBrick, doubled;
        int score;
    };
    CastleBlock& block = PlaceBlock("Wood", {0, 1, 0}, Vec3(2));
    // Damage is capped by the hit points left, rounded to a whole number and multiplied by 50, and
    // the result is capped at 1000. Halves round to the even number, so 1.5 and 2.5 both become 2
    // and give 100. Damage of 25 on 3 hit points counts as 3 and gives 150, and negative hit
    // points give nothing. Doubling comes after the cap, which is how 2000 is reached.
    for (const Case& c : {Case{0.5f, 99, true, false, 0},
                          {0.51f, 99, true, false, 50},
                          {1.5f, 99, true, false, 100},
                          {2.5f, 99, true, false, 100},
                          {25, 99, true, false, 1000},
                          {25, 3, true, false, 150},
                          {25, -3, true, false, 0},
                          {25, 99, false, false, 300},
                          {25, 99, true, true, 2000}}) {
        // A new log for each case keeps events[0] from being the score of an earlier case. An
        // empty log reads as 0, so a case worth nothing may raise no event at all.
        const EventLog<Events::ScoreReceived> scores;
        block.initialBrick = c.initialBrick;
        Engine::double_score = c.doubled;
        EffectFactory::CalcScoreFromDamage(block, Vec3(0), c.damage, c.hp, nullptr, {});
        EXPECT_EQ(scores.events.empty() ? 0 : scores.events[0], c.score) << c.damage << " of " << c.hp;
    }
}

TEST_F(EffectsTest, LabelsKeepToTheirBudgetAndPutThemselvesAway) {
    const EventLog<Events::ScoreReceived> scores;
    for (int hit = 0; hit < 20; ++hit) {
        EffectFactory::GiveScore({0, 5, 0}, 1000, nullptr, {}, BlockMaterial::Wood);
    }
    // The budget limits only the labels: all 20 hits must still report their score, even those for
    // which no label was shown.
    EXPECT_EQ(scores.events.size(), 20u);
    const std::vector<WorldText*> labels = Scene::FindAll<WorldText>();
    ASSERT_EQ(std::ssize(labels), EffectFactory::GetScorePurifier()->max_count);
    EXPECT_EQ(labels[0]->Text(), "1000");

    Run(0.3f);
    // By 0.3 seconds the label has grown to 1.6 times its size, and 0.6 seconds later none may be
    // left in the scene.
    EXPECT_FLOAT_EQ(labels[0]->Object().LocalScale().x, 1.6f);
    Run(0.6f);
    EXPECT_FALSE(Scene::Find<WorldText>());
}

TEST_F(EffectsTest, NumbersFromOneSpotStackInsteadOfRunningTogether) {
    EffectFactory::GiveScore({0, 5, 0}, 200, nullptr, {}, BlockMaterial::Wood);
    EffectFactory::GiveScore({0.5f, 5, 0}, 100, nullptr, {}, BlockMaterial::Wood);
    Run(0.15f);
    const std::vector<WorldText*> labels = Scene::FindAll<WorldText>();
    ASSERT_EQ(labels.size(), 2u);
    // The two spots are only 0.5 apart, so the labels would overlap. The bottom of the second must
    // therefore lie at or above the top of the first, with 0.01 allowed for rounding.
    EXPECT_GE(labels[1]->WorldBounds().min.y, labels[0]->WorldBounds().max.y - 0.01f) << "the second starts higher";

    SceneObject* far = EffectFactory::ShowScoreLabel(300, {40, 5, 0}, {}, nullptr);
    ASSERT_TRUE(far);
    EXPECT_FLOAT_EQ(far->Position().y, 5) << "a number far from the others keeps its place";
}

TEST_F(EffectsTest, TimedReturnDoesNotReachIntoAnEffectsNextUse) {
    const Ref<SceneObject> puff = EffectFactory::Create("Puff3", Vec3(0), false, 1.6f);
    ASSERT_TRUE(RunUntil([&] { return !puff->IsActive(); }, 1.5f)) << "it returns itself sooner than it was asked to";

    // Getting the same object back is what gives the test its meaning. If the first use ended
    // after 1 second, its 1.6 second return would fall due 0.6 seconds into this second use and
    // switch it off during the run below.
    ASSERT_EQ(EffectFactory::Create("Puff3", Vec3(0), false, -1), puff);
    Run(0.8f);
    EXPECT_TRUE(puff->IsActive());
}

TEST_F(EffectsTest, SpriteBurstTakesWhatRoomTheBudgetHasAndFliesToItsTarget) {
    SpriteSpawner& spawner = *Scene::Instantiate<SpriteSpawner>(Template::Named("ScoreSpriteSpawner"));
    spawner.targetTransform = Build(R"({"position": [20, 30, 0]})");
    auto& budget = *EffectFactory::GetGeneralPurifier();
    // Leaves room for exactly five more. The two calls below ask for twenty sprites in all, and
    // five must come out.
    budget.current_count = budget.max_count - 5;

    spawner.SpawnPrefabFrom(Vec3(0), true, 10);
    spawner.SpawnFrom(Vec3(0), true, 10, BlockMaterial::Glass);
    const std::vector<ScoreParticle*> sprites = Scene::FindAll<ScoreParticle>();
    ASSERT_EQ(sprites.size(), 5u);
    EXPECT_TRUE(sprites[0]->r->sprite->Name().starts_with("fx_glass"));

    ASSERT_TRUE(RunUntil([] { return !Scene::Find<ScoreParticle>(); }, 1.3f));
    // The pointer is read after the search has stopped finding the sprite, so this relies on a
    // finished sprite being put away and not destroyed.
    EXPECT_LT(Distance(sprites[0]->Position(), {20, 30, 0}), 0.01f);
}

TEST_F(EffectsTest, BubbleFollowsItsOwnerFadesAndGoesWithIt) {
    const auto bubble = [](SceneObject& owner) -> Ref<EffectModifier> {
        auto* modifier = Build(R"({"components": {"SpriteRenderer": {}, "EffectModifier": {"target": ".",
            "attachToRelativeTarget": true, "relativeDistance": [0, 2, 0], "deactivateAfterDelay": true,
            "deactivate_smoothly": true, "delay": 0.5}}})")
                             .Get<EffectModifier>();
        // The owner is a live object that the JSON text can't name, so it is set after the build.
        // The Ref that is returned turns false once the bubble is destroyed, which the orphan
        // check relies on.
        modifier->relativeTarget = owner;
        return modifier;
    };
    SceneObject& doomed = Scene::Create("Doomed");
    const Ref<EffectModifier> orphan = bubble(doomed);
    const Ref<EffectModifier> follower = bubble(Build(R"({"position": [7, 0, 0]})"));
    doomed.Destroy();

    Run(0.75f);
    EXPECT_FALSE(orphan);
    // The owner at (7, 0, 0) plus the relative distance (0, 2, 0).
    EXPECT_EQ(follower->Position(), Vec3(7, 2, 0));
    // The delay ends at 0.5 seconds, and a quarter of a second later the bubble is about half
    // faded. At 1.15 seconds the fade must be over and the object inactive.
    EXPECT_NEAR(follower->Get<SpriteRenderer>()->Alpha(), 0.5f, 0.15f);
    Run(0.4f);
    EXPECT_FALSE(follower->Object().IsActive());
}

TEST_F(EffectsTest, TimedEffectSwitchesOffAfterEachActivation) {
    SceneObject& effect = Build(R"({"components": {"EffectDeactivateByTime": {"DeactivateTime": 0.5}}})");
    Run(0.45f);
    EXPECT_TRUE(effect.IsActive());
    EXPECT_TRUE(RunUntil([&] { return !effect.IsActive(); }, 0.1f));

    effect.SetActive(true);
    // The first timer has 0.2 seconds left when the effect is switched off and on again. If it
    // survived, it would end the new activation well before the 0.35 seconds below. The new timer
    // ends at 0.5 seconds, inside the last wait.
    Run(0.3f);
    effect.SetActive(false);
    effect.SetActive(true);
    Run(0.35f);
    EXPECT_TRUE(effect.IsActive()) << "the first activation's timer went with it";
    EXPECT_TRUE(RunUntil([&] { return !effect.IsActive(); }, 0.2f));
}

TEST_F(EffectsTest, ZoneShakesTheCameraThatEntersItAndNothingElse) {
    SceneObject& eye = Build(R"({"position": [0, 5, -20], "components": {"Camera": {}, "CameraShaker": {},
        "RigidBody": {"isKinematic": true}, "SphereCollider": {}}})");
    const Camera& camera = *eye.Get<Camera>();
    Build(R"({"position": [0, 5, -10], "components": {"BoxCollider": {"size": [4, 4, 4], "isTrigger": true},
        "ShakeCameraOnTrigger": {"strength": 2}}})");
    SceneObject& stone = Build(R"({"position": [0, 5, -5], "components": {"RigidBody": {"useGravity": false},
        "SphereCollider": {}}})");
    // The zone reaches from z = -12 to z = -8. At speed 10 the stone goes from -5 to beyond -12 in
    // about 0.7 seconds, so it has passed right through before the 1 second limit.
    stone.Get<RigidBody>()->SetVelocity({0, 0, -10});
    float shake = 0;
    // Keeps the largest offset seen on any frame, since a shake may be back at zero by the time
    // the stone is through. The result of RunUntil is not needed, because the check that follows
    // judges the shake.
    RunUntil([&] { return (shake = std::max(shake, Length(camera.drawOffset))) > 0 || stone.Position().z < -12; }, 1);
    EXPECT_EQ(shake, 0);

    eye.SetPosition({0, 5, -10});
    EXPECT_TRUE(RunUntil([&] { return Length(camera.drawOffset) > 1; }, 0.3f));
}

TEST_F(EffectsTest, OrbVanishesAtItsFirstContactAndLeavesItsEffectThere) {
    SceneObject& orb = Build(R"({"position": [0, 3, 0], "components": {"RigidBody": {}, "SphereCollider": {},
        "OrbSpawnEffect": {"effect": "Puff3", "lifetime": 1}}})");
    // Cleared first, so that finding it true afterwards shows that the orb's contact set it.
    Engine::shotsBeenMade = false;
    ASSERT_TRUE(RunUntil([&] { return !orb.IsActive(); }, 2));
    EXPECT_TRUE(Engine::shotsBeenMade);
    std::vector<SceneObject*> puffs;
    // Effects hang below the ammo object and stay there when inactive, so only the active children
    // count as shown.
    for (SceneObject* shown : _weapons->ammo->Children()) {
        if (shown->IsActive()) {
            puffs.push_back(shown);
        }
    }
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_NEAR(puffs[0]->Position().y, 0, 0.1f) << "on the ground";
    EXPECT_NEAR(puffs[0]->Position().x, 0, 0.1f);
    Run(1.2f);
    EXPECT_FALSE(puffs[0]->IsActive()) << "it lasts its lifetime";
}

TEST_F(EffectsTest, OutsideABattleNothingIsShownButScoreStillCounts) {
    CastleBlock& block = PlaceBlock("Wood", {0, 10, 0}, Vec3(2));
    // Without this controller no effect is shown, which is how the code tells a battle from other
    // scenes.
    Engine::gameUIController = nullptr;
    // Counted after the block is placed, so that any difference at the end can come only from
    // thrown coins.
    const std::size_t bodies = Scene::FindAll<RigidBody>().size();
    const EventLog<Events::ScoreReceived> scores;

    EXPECT_FALSE(EffectFactory::Create("Puff3", Vec3(0), false, -1));
    EffectFactory::GiveScore({0, 5, 0}, 500, nullptr, {}, BlockMaterial::Wood);
    EffectFactory::ThrowRandomComicMessage(block, {0, 5, 0}, nullptr);
    EffectFactory::ThrowCoinsFor(block, 5, 1, false);

    EXPECT_EQ(scores.events.size(), 1u);
    EXPECT_FALSE(Scene::Find<WorldText>()) << "no score label nor comic word";
    EXPECT_EQ(Scene::FindAll<RigidBody>().size(), bodies) << "no coins";
}

using BattleEffectsTest = BattleTest;

TEST_F(BattleEffectsTest, EffectsKeepToTheBudgetsThatTheBattleSceneHolds) {
    Play("skip-tutorials");
    Enter("ammo Stone 2\ngoal defenders required\ncastle\n  Block size=2,8,3 wood\n" + Bystander);
    Play(Hit + "wait 2");
    // Other purifier lists may exist, so only those that hold the "general" budget are counted.
    // Two of them would mean that effects are counted against separate budgets.
    const auto holdsEffectBudgets = [](PurifierList* list) { return list->GetByName("general") != nullptr; };
    EXPECT_EQ(std::ranges::count_if(Scene::FindAll<PurifierList>(), holdsEffectBudgets), 1) << "no second copy";
}

TEST_F(EffectsTest, DebrisIsThrownByVolumeInTheBlocksMaterialAndFades) {
    struct Case {
        const char* material;
        Vec3 size;
        std::size_t pieces;
        Vec3 scale;
    };
    // The wood block has a volume of 16 and gives four pieces at normal scale. The glass cube has
    // 3.375 and gives three pieces at 1.5. The piece count also tells the two materials apart in
    // the check below.
    for (const Case& c : {Case{"Wood", {4, 2, 2}, 4, Vec3(1)}, {"Glass", Vec3(1.5f), 3, Vec3(1.5f)}}) {
        CastleBlock& block = PlaceBlock(c.material, {0, 10, 0}, c.size);
        EffectFactory::Throw3DParticlesFor(block);
        const std::vector<Particle3D*> debris = Scene::FindAll<Particle3D>();
        ASSERT_EQ(debris.size(), c.pieces) << c.material;
        const Particle3D& piece = *debris[0];
        const MeshRenderer& look = *piece.Get<MeshRenderer>();
        EXPECT_EQ(look.SharedMaterial(0), (c.pieces == 3 ? piece.glassMaterial : piece.woodMaterial).exterior)
            << c.material;
        EXPECT_EQ(piece.Object().LocalScale(), c.scale) << c.material;
        // The debris must be gone before the next case, because the search there counts every
        // piece in the scene.
        EXPECT_TRUE(RunUntil([] { return Scene::FindAll<Particle3D>().empty(); }, 3.1f)) << c.material;
        block.Object().DestroyImmediate();
    }
}

}  // namespace
}  // namespace pelto
