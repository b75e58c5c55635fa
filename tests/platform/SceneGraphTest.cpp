/*
 * Builds small scenes from JSON or by hand and checks how objects live, are copied, move, change
 * parents and die, and how routines, timed calls, tweens and animations behave along the way. Much
 * of it rests on Witness, a component that records its callbacks and offers a field, a reference
 * and a handler to be described, copied and called. The fixture registers it by name, which is how
 * the JSON can ask for it. Time passes in Run and RunUntil, so what a test does between two of
 * them falls between frames.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/scene/ComponentTypes.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

/// Writes down its life.
struct Witness final : Component {
    // Shared by all witnesses and outliving them, so that "destroy" can still be read once the
    // object is gone. It has to be cleared before each test.
    static inline std::string diary;

    int number = 0;
    Ref<SceneObject> target;
    Handler action;

    void Describe(Fields& fields) override {
        fields("number", number);
        fields("target", target);
        fields("action", action);
    }
    void DescribeHandlers(Handlers& handlers) override {
        // Reached from JSON by path and name: "..:Count" calls Count on the parent object.
        handlers("Count", [this] { ++number; });
    }

    void OnCreate() override { diary += "create "; }
    void OnEnable() override { diary += "enable "; }
    void OnStart() override { diary += "start "; }
    void OnUpdate() override { diary += "update "; }
    void OnDisable() override { diary += "disable "; }
    void OnDestroy() override { diary += "destroy "; }

    // Counts after each wait, not before: 2.5 seconds give 2. It never ends by itself.
    Routine CountEverySecond() {
        for (;; ++number) {
            co_await Seconds(1);
        }
    }
};

class SceneGraphTest : public SceneTest {
protected:
    SceneGraphTest() {
        ComponentTypes::Register<Witness>("Witness");
        Witness::diary.clear();
    }

    static Witness& NewWitness() { return Scene::Create("Witness").Add<Witness>(); }
};

TEST_F(SceneGraphTest, LifeWaitsForActivationAndEndsWithTheFrame) {
    const Ref<SceneObject> object = Build(R"({"active": false, "children": [{"components": {"Witness": {}}}]})");
    Run();
    EXPECT_EQ(Witness::diary, "");

    object->SetActive(true);
    // Destroy takes effect only at the end of the frame, so the reference still holds and the
    // object lives through one whole frame first.
    object->Destroy();
    EXPECT_TRUE(object);
    Run();

    EXPECT_EQ(Witness::diary, "create enable start update disable destroy ");
    EXPECT_FALSE(object);
    // The new object may take over the old one's slot; the reference must stay empty all the same
    // and not lead to the newcomer.
    Scene::Create("Takes the freed slot");
    EXPECT_FALSE(object);
}

TEST_F(SceneGraphTest, CopiesLeadReferencesAndHandlersIntoTheirOwnTree) {
    SceneObject& original = Build(R"({"components": {"Witness": {"number": 4, "target": "Child"}},
        "children": [{"name": "Child", "components": {"Witness": {"action": "..:Count"}}}]})");
    SceneObject& outsider = Scene::Create("Outsider");
    // This target lies outside the tree being copied, so the copy must keep pointing at the very
    // same object, whereas "Child" has to become the copy's own child.
    original.Child(0).Get<Witness>()->target = outsider;

    SceneObject& copy = *Scene::Instantiate(&original);
    // The handler leads to the copy's root, whose number goes from 4 to 5 while the original stays
    // at 4.
    copy.Child(0).Get<Witness>()->action();

    EXPECT_EQ(copy.Get<Witness>()->target, &copy.Child(0));
    EXPECT_EQ(copy.Child(0).Get<Witness>()->target, &outsider);
    EXPECT_EQ(copy.Get<Witness>()->number, 5);
    EXPECT_EQ(original.Get<Witness>()->number, 4);
}

TEST_F(SceneGraphTest, FaultyTemplatesAreNamed) {
    // The misspelt keys are deliberate. A faulty template is reported in the log, and the message
    // must name what is wrong.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Nothing": {}}})", "unknown component"},
        {R"({"components": {"Witness": {"nombre": 1}}})", "unknown field"},
        {R"({"components": {"Witness": {"target": "Lost"}}})", "no object at"},
        {R"({"components": {"Witness": {"action": "Dance"}}})", "no component handles"},
        {R"({"children": [{"template": "Lost"}]})", "no template is named"},
        {R"({"postion": [0, 0, 0]})", "unknown key"},
    };
    for (const auto& [json, problem] : cases) {
        // Made anew for each case, so that a message from an earlier one cannot satisfy this
        // check.
        const Log::Capture log;
        Build(json);
        EXPECT_TRUE(log.Contains(problem)) << json;
    }
}

TEST_F(SceneGraphTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = Build(R"({"position": [1, 2, 3], "rotation": [20, 90, 40], "scale": 2})");
    SceneObject& child = Build(R"({"position": [5, 0, 0], "rotation": [10, 20, 30]})");

    // The child's local pose has to change to make up for the parent's: under a scale of 2, for
    // instance, it needs a local scale of 0.5 to stay at 1 in the world.
    child.SetParent(&parent);
    EXPECT_LT(Distance(child.Position(), {5, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(ToEuler(child.Rotation()), {10, 20, 30}), 1e-2f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    parent.Translate({0, 1, 0});
    EXPECT_LT(Distance(child.Position(), {5, 1, 0}), 1e-4f);
}

TEST_F(SceneGraphTest, DeactivationStopsRoutinesButNotCalls) {
    Witness& witness = NewWitness();
    int calls = 0;
    witness.StartRoutine(witness.CountEverySecond());
    witness.CallEvery("Tick", 1, 1, [&] { ++calls; });
    Run(2.5f);
    // The routine stops at 2, but the calls go on at seconds 1, 2, 3 and 4 and so reach 4 by 4.5
    // seconds. Only a time scale of 0 holds them up.
    witness.Object().SetActive(false);
    Run(2);
    EXPECT_EQ(witness.number, 2);
    EXPECT_EQ(calls, 4);

    Clock::SetTimeScale(0);
    Run(2);
    EXPECT_EQ(calls, 4);
}

TEST_F(SceneGraphTest, CallbacksMayDestroyTheirOwnersAndEachOther) {
    Witness& first = NewWitness();
    Witness& second = NewWitness();
    Witness& third = NewWitness();
    bool ranAfterDeath = false;
    // Both calls fall due at the same moment, and the first destroys the owner of the second,
    // which must then not run.
    first.CallAfter("Kill", 0.1f, [&] { second.Object().DestroyImmediate(); });
    second.CallAfter("Late", 0.1f, [&] { ranAfterDeath = true; });
    // The tween destroys its own target in its first step. The completion belongs to first, which
    // is still alive, so it is the end of the target that must keep it from running.
    Tween::Progress(third, 0, [&](float) { third.Object().DestroyImmediate(); }).OnComplete(first, [&] {
        ranAfterDeath = true;
    });
    Tween::After(first, 0.2f, [&] { first.Object().DestroyImmediate(); });

    Run(1);

    EXPECT_FALSE(ranAfterDeath);
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(SceneGraphTest, OnlyKeptObjectsOutliveASceneChange) {
    const Ref<SceneObject> mortal = Scene::Create("Mortal");
    const Ref<SceneObject> kept = Scene::Create("Kept");
    kept->KeepAcrossScenes();

    Scene::LoadAsync(TestFile("scenes/Empty.json"));
    // LoadAsync only begins the change; the old scene's objects last until the new one comes in.
    EXPECT_TRUE(mortal);
    ASSERT_TRUE(RunUntil([] { return !Scene::IsLoading(); }));

    EXPECT_EQ(Scene::Name(), "Empty");
    EXPECT_FALSE(mortal);
    EXPECT_TRUE(kept);
}

TEST_F(SceneGraphTest, TweensStartFromWhereTheDelayFindsThemAndPingPongHome) {
    SceneObject& object = Scene::Create("Mover");
    int completions = 0;
    Tween::Move(object, {10, 0, 0}, 1).SetDelay(1).SetPingPong(1).OnComplete(object, [&] { ++completions; });
    // Moved during the delay, so the tween has to start from 2 and not from 0. Halfway, at 1.5
    // seconds, it is at 2 + 8 / 2 = 6; by 3 seconds it is back at 2, and completion is told once,
    // after the return.
    object.SetPosition({2, 0, 0});

    Run(1.5f);
    EXPECT_NEAR(object.Position().x, 6, 0.01f);
    Run(1.6f);
    EXPECT_EQ(object.Position().x, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneGraphTest, AnimatorFollowsParametersAndReturnsToRest) {
    // A key holds a time and an offset from the resting position: at 0.5 seconds the height is 5 +
    // 3 = 8. Hop ends on an offset of 1, yet Idle, which has no tracks, must bring the object back
    // to 5 and not leave it at 6.
    SceneObject& object = Build(R"({"position": [0, 5, 0], "components": {"Animator": {"animations": {"states": [
        {"name": "Idle", "loop": true, "transitions": [{"to": "Hop", "when": {"mood": 2}}]},
        {"name": "Hop", "tracks": [{"keys": [[0, 0], [0.5, [0, 3, 0]], [1, [0, 1, 0]]]}],
         "transitions": [{"to": "Idle", "atEnd": true}]}]}}}})");
    Animator& animator = *object.Get<Animator>();
    // Resets the mood as soon as Idle is left; if it stayed at 2, the return to Idle would set off
    // another hop.
    animator.stateLeft.Connect(object, [&](std::string_view) { animator.SetParameter("mood", 0); });

    animator.SetParameter("mood", 2);
    Run(0.5f);
    EXPECT_NEAR(object.Position().y, 8, 0.05f);
    Run(1);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(object.Position().y, 5);
}

}  // namespace
}  // namespace pelto
