/*
 * Checks the groundwork that the rest of the game stands on: events, object pools, resource names,
 * tweens, the repeating back key and the helpers for text, vectors and scene objects. Rules about
 * the types of events are checked while the file is being built, the others in a scene that is run
 * frame by frame. Times are compared with a tolerance, since a callback can come no more exactly
 * than the frame it falls in.
 */
#include "core/Consts.h"
#include "core/events/EventManager.h"
#include "core/interface/BackKey.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/Recycle.h"
#include "core/resources/ResourceFactory.h"
#include "core/tweens/NumberTweener.h"
#include "core/tweens/TweenController.h"
#include "core/tweens/TweenSequence.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/GameUtils.h"
#include "core/utils/NumUtils.h"
#include "core/utils/ObjectExtensions.h"
#include "core/utils/StringUtils.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

class FoundationTest : public SceneTest {
protected:
    // Makes a template called Puff whose one component is a Recycle with the given settings. Its
    // name is also the key under which the pool counts its instances.
    static Template Pooled(const char* settings) {
        return Template::FromJson(*Json::Parse(Concat(R"({"components": {"Recycle": )", settings, "}}")), "Puff");
    }
};

// Owns the EventManager through which it listens, so its registrations can end together with the
// component.
struct Scorer : Component {
    EventManager events;
    int score = 0;

    void OnScore(int points) { score += points; }
    void OnKill() { Object().DestroyImmediate(); }
};

TEST_F(FoundationTest, EventsReachEachLiveListenerOnce) {
    Scorer& scorer = Scene::Create("Scorer").Add<Scorer>();
    scorer.events.addListener<Events::ScoreReceived>(&scorer, &Scorer::OnScore);
    // Registering the same method twice must count once, or the first dispatch would already bring
    // 100.
    scorer.events.addListener<Events::ScoreReceived>(&scorer, &Scorer::OnScore);
    scorer.events.addListener<Events::UnitKilled>(&scorer, &Scorer::OnKill);

    GameEvents::Dispatch<Events::ScoreReceived>(50);
    GameEvents::Dispatch<Events::UnitKilled>();
    GameEvents::Dispatch<Events::ScoreReceived>(50);

    EXPECT_EQ(scorer.score, 50);
}

// An event carries the one type that its id names: a score sent as a float, or a listener that expects a fuse for it,
// is a build error rather than a silent 0.
template <Events id, class... Args>
constexpr bool CanSend = requires(Args... payload) {
    // The arguments have exactly the types listed in Args, so the constraint finds out whether
    // Dispatch accepts that type as it stands, without a conversion to help it.
    GameEvents::Dispatch<id>(payload...);
};

// Has one method for each kind of parameter that the checks below try to register. None of them is
// ever called.
struct Hearer : Entity {
    void Nothing() {}
    void Points(int) {}
    void Seconds(float) {}
    void Block(CastleBlock*) {}
};

template <Events id, auto method>
constexpr bool CanHear = requires(EventManager& events, Hearer* hearer) {
    // Answers whether this registration would build, which lets a forbidden one be checked without
    // breaking the build.
    events.addListener<id>(hearer, method);
};

static_assert(CanSend<Events::ScoreReceived, int> && CanSend<Events::UnitKilled> &&
              CanSend<Events::DirectHit, CastleBlock*> && CanSend<Events::UIEvent, UIEvent>);
// A float or a long would convert to int without complaint in an ordinary call, so refusing them
// takes a deliberate check of the type. Missing and surplus values are refused as well.
static_assert(!CanSend<Events::ScoreReceived, float> && !CanSend<Events::ScoreReceived, long> &&
              !CanSend<Events::ScoreReceived> && !CanSend<Events::UnitKilled, int> &&
              !CanSend<Events::StartGame, int> && !CanSend<Events::UIEvent, float>);
// A listener may leave the value out if it has no use for it, but it may not ask for another type.
static_assert(CanHear<Events::ScoreReceived, &Hearer::Points> && CanHear<Events::ScoreReceived, &Hearer::Nothing>);
// DirectHit is sent with a pointer to a block, yet a listener that takes such a pointer is
// refused.
static_assert(!CanHear<Events::ScoreReceived, &Hearer::Seconds> && !CanHear<Events::UnitKilled, &Hearer::Points> &&
              !CanHear<Events::StartGame, &Hearer::Points> && !CanHear<Events::DirectHit, &Hearer::Block>);

TEST_F(FoundationTest, PoolForgetsWhatWasParkedInAnEarlierScene) {
    const Template puff = Pooled(R"({"max_count": 1})");
    // Parks the one instance that the cap allows. Loading a scene destroys it, and if the pool
    // still counted it, Create would have nothing to give.
    ObjectPool::Cache(puff);
    Scene::Load(TestFile("scenes/Empty.json").string());
    Run(2 * Frame);
    EXPECT_TRUE(ObjectPool::Create(puff));
}

TEST_F(FoundationTest, CappedPoolHandsOutWhatWasReturnedOnce) {
    const Template puff = Pooled(R"({"max_count": 2})");
    SceneObject* first = ObjectPool::Create(puff);
    EXPECT_TRUE(ObjectPool::Create(puff));
    EXPECT_FALSE(ObjectPool::Create(puff));

    ObjectPool::Destroy(first);
    // The second return must change nothing. If it parked the instance twice, both later calls to
    // Create would succeed and two users would share one object.
    ObjectPool::Destroy(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(ObjectPool::Create(puff), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(ObjectPool::Create(puff));

    ObjectPool::Clear();
    EXPECT_EQ(ObjectPool::GetInstanceCount("Puff"), 0);
}

#ifdef PELTO_ASSERTIONS
TEST_F(FoundationTest, PoolAbortsRatherThanParkAnInstanceWhereItWouldBeHandedOutWrongly) {
    const Template puff = Pooled("{}");
    const Template smoke = Template::FromJson(*Json::Parse(R"({"components": {"Recycle": {}}})"), "Smoke");
    SceneObject* instance = ObjectPool::Create(puff);
    Recycle& recycle = *instance->Get<Recycle>();

    // EXPECT_DEATH runs its block in a child process, so what is parked or changed there does not
    // reach the instance in this one. Clearing the recycled mark gets the second return past the
    // usual check, and the assertion has to stop it.
    EXPECT_DEATH(
        {
            ObjectPool::Destroy(instance);
            recycle.SetRecycled(false);
            ObjectPool::Destroy(instance);
        },
        "instance_pool.end");
    // Here the instance claims to belong to the pool of another template, which would later hand
    // out a Puff to someone asking for Smoke.
    EXPECT_DEATH(
        {
            ObjectPool::Cache(smoke);
            recycle.pool_name = "Smoke";
            ObjectPool::Destroy(instance);
        },
        "Origin");
    // This is the first return as far as this process is concerned, so it must succeed.
    ObjectPool::Destroy(instance);
    EXPECT_EQ(ObjectPool::Create(puff), instance) << "an instance parked once is handed out again";
}
#endif

TEST_F(FoundationTest, TimedReturnCountsFromTheLatestTake) {
    const Template puff = Pooled(R"({"destroyDelay": 1.5})");
    SceneObject* instance = ObjectPool::Create(puff);
    Run(1);
    ObjectPool::Destroy(instance);
    ObjectPool::Create(puff);
    // The first take would have run out at 1.5 seconds. The second came at 1 and runs to 2.5, so
    // the instance is active at 2 and gone at 2.6.
    Run(1);
    EXPECT_TRUE(instance->IsActive());
    Run(0.6f);
    EXPECT_FALSE(instance->IsActive());
}

TEST_F(FoundationTest, NamesCannotLeadOutsideTheContent) {
    Resources::AddRoot(TestFile("content"));
    // The dot in the name is part of it: ".2" must not be taken for a file extension.
    EXPECT_TRUE(ResourceFactory::GetJson("Sample_1.2", "Samples"));
    EXPECT_TRUE(ResourceFactory::GetJson("Samples/Sample_1.2"));
    // This path leads back to the very file found above, so it is refused for its form and not
    // because nothing is there.
    EXPECT_FALSE(ResourceFactory::GetJson("../Samples/Sample_1.2", "Samples"));
    EXPECT_FALSE(ResourceFactory::GetJson(TestFile("content/Data/Samples/Sample_1.2").string()));
    EXPECT_FALSE(ResourceFactory::GetPrefab("../Scenes/WelcomeScreen"));
}

TEST_F(FoundationTest, TimelinePlacesItemsAfterLoopsAndCompletesOnce) {
    SceneObject& object = Scene::Create("Panel");
    TweenSequence& sequence = object.Add<TweenSequence>();
    std::vector<float> times;
    const auto note = [&] { times.push_back(Clock::Now()); };
    // Two loops of 0.5 end at 1, where the first note is due. The next comes 0.25 later, and the
    // scaling starts with it at 1.25 and ends at 1.75, which completes the sequence.
    sequence.Add(Tween::Move(object, Axis::Up, 0.5f).SetLoops(2));
    sequence.Add(note);
    sequence.AddWithDelay(0.25f, note);
    sequence.AddAtTheSameTime(Tween::Scale(object, Vec3(2), 0.5f));
    sequence.SetOnComplete(note);

    Run(3);

    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 1, 2 * Frame);
    EXPECT_NEAR(times[1], 1.25f, 2 * Frame);
    EXPECT_NEAR(times[2], 1.75f, 2 * Frame);

    // A tween that chains the next step as it ends: by then its animation is gone, but not its length.
    times.clear();
    const float start = Clock::Now();
    sequence.Add(Tween::Move(object, Axis::Right, 0.5f).SetLoops(2).OnComplete(object, [&] {
        // The move ends after 1 second, so the note belongs at 1.25. If the length were lost with
        // the animation, the note would be due at 0.25 and come at once.
        sequence.AddWithDelay(0.25f, note);
    }));
    Run(3);
    // A single entry also shows that the completion callback, which adds a note too, has not been
    // called a second time.
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0] - start, 1.25f, 2 * Frame);
}

TEST_F(FoundationTest, SkippingFinishesChainedTweensAndLeavesPingPongsAtHome) {
    SceneObject& object = Scene::Create("Panel");
    TweenController tweens;
    // A ping-pong of one round goes to 2 and back, so finishing it early has to leave the scale at
    // 1 and not at the far end.
    tweens.New(Tween::Scale(object, Vec3(2), 1).SetPingPong(1));
    tweens.New(
        Tween::MoveAxis(object, 0, 5, 1).OnComplete(object, [&] { tweens.New(Tween::MoveAxis(object, 1, 7, 1)); }));
    Run(0.5f);

    // Finishing the first move starts the second through its callback, while the controller is
    // still at work. That one has to be finished too, or y would stay at 0.
    tweens.CompleteAllImmediately();

    EXPECT_EQ(object.Position(), Vec3(5, 7, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_FALSE(Tween::IsAnimating(object));
}

TEST_F(FoundationTest, NumbersCountUpInTheirFormat) {
    SceneObject& object =
        Build(R"({"components": {"UiRect": {}, "Label": {}, "NumberTweener": {"easeType": "Linear"}}})");
    object.Get<NumberTweener>()->SetFormat("+{0:n0}");
    object.Get<NumberTweener>()->TweenTo(12345);
    Run(0.5f);
    // Half of 12345 is 6172.5, and the fraction is cut off. The linear easing is what makes the
    // value at half time easy to foretell.
    EXPECT_EQ(object.Get<Label>()->Text(), "+6,172");
    Run(0.6f);
    EXPECT_EQ(object.Get<Label>()->Text(), "+12,345");
}

TEST_F(FoundationTest, TextUtilities) {
    // In a run of capitals the last one starts the next word, so "ABCDef1" is split into ABC, Def
    // and 1.
    EXPECT_EQ(StringUtils::SplitByCapitalLetters("crazyMultibombABCDef1"), "crazy Multibomb ABC Def 1");
    EXPECT_EQ(StringUtils::parseVector3("(1, 2.5, -3)"), Vec3(1, 2.5f, -3));
    EXPECT_EQ(NumUtils::HexToColor("0x00FF0080"), (Color{0, 1, 0, 128 / 255.0f}));
    // Digits after the sixth that do not make up a full alpha are ignored, while fewer than six
    // give no colour at all.
    EXPECT_EQ(NumUtils::ColorToHex(*NumUtils::HexToColor("#FF80001")), "FF8000");
    EXPECT_FALSE(NumUtils::HexToColor("#FF80"));
    EXPECT_EQ(GameUtils::RandomString(10000).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);

    const Log::Capture log;
    CommonUtils::Print("Level", 3, Ref<SceneObject>());
    // The values are joined by commas, and an empty reference prints as null.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Level, 3, null"});
}

TEST_F(FoundationTest, VectorUtilitiesWorkOnEachComponent) {
    const Vec3 v(-7.5f, 2.5f, 9);
    EXPECT_EQ(NumUtils::Abs(v), Vec3(7.5f, 2.5f, 9));
    // With a divisor of 4, -7.5 leaves -3.5 and not 0.5.
    EXPECT_EQ(NumUtils::Modulo(v, 4), Vec3(-3.5f, 2.5f, 1)) << "the remainder keeps the sign";
    EXPECT_EQ(NumUtils::Modulo(v, Vec3(2, 2, 5)), Vec3(-1.5f, 0.5f, 4));
    EXPECT_EQ(NumUtils::Mult(v, Vec3(2, 0, -1)), Vec3(-15, 0, -9));
    EXPECT_EQ(NumUtils::Div(v, Vec3(2.5f, 5, 3)), Vec3(-3, 0.5f, 3));
    EXPECT_EQ(NumUtils::Round(v), Vec3(-7, 3, 9)) << "halves go up";
    EXPECT_EQ(NumUtils::FloorToInt(v), Vec3(-8, 2, 9));
    // The step of 3 applies to each component by itself: x gains 3, y needs just 0.5 and stops at
    // 2, and z goes from 9 to 12. A step along the straight line would give other values.
    EXPECT_EQ(NumUtils::MoveTowards(v, Vec3(0, 2, 20), 3), Vec3(-4.5f, 2, 12)) << "never past the target";
    EXPECT_TRUE(NumUtils::Is0(-0.00005f));
    EXPECT_FALSE(NumUtils::Is0(0.001f));
}

TEST_F(FoundationTest, ObjectUtilities) {
    SceneObject& root = CommonUtils::FindOrCreate("Root");
    EXPECT_EQ(&CommonUtils::FindOrCreate("Root"), &root);
    SceneObject& parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2, "children": [
        {"name": "Twin"}, {"name": "Box", "active": false, "children": [{"name": "Twin"}]}]})",
                                &root);

    TransformExtensions::CopyWorld(*parent.At("Twin"), Build(R"({"position": [5, 6, 7], "rotation": [30, 0, 0],
        "scale": 3})"));
    EXPECT_LT(Distance(parent.At("Twin")->Position(), {5, 6, 7}), 0.001f);
    EXPECT_LT(Distance(ToEuler(parent.At("Twin")->Rotation()), {30, 0, 0}), 0.01f);
    // Position and rotation are matched in the world, but the scale is copied as a local value: 3,
    // although the parent has a scale of 2.
    EXPECT_EQ(parent.At("Twin")->LocalScale(), Vec3(3));
    TransformExtensions::SetY(*parent.At("Twin"), -1);
    EXPECT_LT(Distance(parent.At("Twin")->Position(), {5, -1, 7}), 0.001f);

    // The second Twin sits under the inactive Box, so it is found only when inactive objects are
    // asked for.
    EXPECT_EQ(GameObjectExtensions::FindObjects(root, "Twin").size(), 1u);
    EXPECT_EQ(GameObjectExtensions::FindObjects(root, "Twin", true).size(), 2u);
    EXPECT_EQ(GameObjectExtensions::FindObject(root, "Box"), nullptr);
    EXPECT_EQ(GameObjectExtensions::FindObject(root, "Box", true), parent.At("Box"));
    GameObjectExtensions::SetLayer(parent, Consts::ChunkLayerId);
    EXPECT_EQ(parent.At("Box")->At("Twin")->Layer(), Consts::ChunkLayerId) << "inactive ones too";
    // With false the change stops at the object itself, so the child keeps the layer from the call
    // before.
    GameObjectExtensions::SetLayer(parent, Consts::CastleLayerID, false);
    EXPECT_EQ(parent.Layer(), Consts::CastleLayerID);
    EXPECT_EQ(parent.At("Twin")->Layer(), Consts::ChunkLayerId);

    for (int draw = 0; draw < 20; ++draw) {
        // The limit of 0.5 holds for each axis separately, so the offset as a whole may be longer
        // than that.
        const Vec3 offset = CommonUtils::RandomOffset(Vec3(10), 0.5f) - Vec3(10);
        EXPECT_LE(std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}), 0.5f);
    }
    Build(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})");
    const Vec3 centre = CommonUtils::ScreenToWorldPosition(Screen::Size() / 2.0f);
    EXPECT_LT(Distance(centre, Vec3(0)), 0.001f) << "on the plane z = 0";

    CommonUtils::DestroyAllChildrenImmediate(*parent.At("Box"));
    EXPECT_EQ(parent.At("Box")->ChildCount(), 0);
    CommonUtils::DestroyAllChildren(parent);
    // The children are merely marked here and still count until the frame has run. The immediate
    // version above needs no frame.
    EXPECT_EQ(parent.ChildCount(), 2) << "at the end of the frame";
    Run();
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(FoundationTest, HeldBackKeyRepeatsEveryQuarterSecondAndWaitsAgainAfterAHold) {
    constexpr int HoldFrame = 40;
    BackKey key;
    // Holding before the key goes down makes the first press wait a quarter of a second as well,
    // so a key that is already down does not count at once.
    key.Hold();
    std::vector<int> pressedFrames;
    Input::SetBackKey(true);
    for (int frame = 0; frame < 60; ++frame) {
        Run();
        if (key.Pressed()) {
            pressedFrames.push_back(frame);
        }
        if (frame == HoldFrame) {
            // Starts the wait afresh at frame 40. The press due at about 45 is dropped and comes
            // at about 55, and the one after that would fall outside the 60 frames, which leaves
            // three.
            key.Hold();
        }
    }
    Input::SetBackKey(false);
    Run();
    EXPECT_FALSE(key.Pressed());
    // A quarter of a second is 15 frames, give or take the rounding of the clock.
    ASSERT_EQ(pressedFrames.size(), 3u);
    EXPECT_NEAR(pressedFrames[0], 15, 1);
    EXPECT_NEAR(pressedFrames[1] - pressedFrames[0], 15, 1);
    EXPECT_NEAR(pressedFrames[2] - HoldFrame, 15, 1);
}

}  // namespace
}  // namespace pelto
