#include "core/events/EventManager.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "core/tweens/NumberTweener.h"
#include "core/tweens/TweenController.h"
#include "core/tweens/TweenSequence.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/GameUtils.h"
#include "core/utils/NumUtils.h"
#include "core/utils/StringUtils.h"
#include "platform/ui/Label.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

class FoundationTest : public SceneTest {
protected:
    static Template Pooled(const char* settings) {
        return Template::FromJson(*Json::Parse(Concat(R"({"components": {"Recycle": )", settings, "}}")), "Puff");
    }
};

struct Scorer : Component {
    EventManager events;
    int score = 0;

    void OnScore(const GameEvent& event) { score += event.Payload<int>(); }
    void OnKill() { Object().DestroyImmediate(); }
};

TEST_F(FoundationTest, EventsReachEachLiveListenerOnce) {
    Scorer& scorer = Scene::Create("Scorer").Add<Scorer>();
    scorer.events.addListener(Events::ScoreReceived, {&scorer, &Scorer::OnScore});
    scorer.events.addListener(Events::ScoreReceived, {&scorer, &Scorer::OnScore});
    scorer.events.addListener(Events::UnitKilled, {&scorer, &Scorer::OnKill});

    GameEvents::Dispatch(Events::ScoreReceived, 50);
    GameEvents::Dispatch(Events::UnitKilled);
    GameEvents::Dispatch(Events::ScoreReceived, 50);

    EXPECT_EQ(scorer.score, 50);
}

TEST_F(FoundationTest, PoolForgetsWhatWasParkedInAnEarlierScene) {
    const Template puff = Pooled(R"({"max_count": 1})");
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
    ObjectPool::Destroy(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(ObjectPool::Create(puff), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(ObjectPool::Create(puff));

    ObjectPool::Clear();
    EXPECT_EQ(ObjectPool::GetInstanceCount("Puff"), 0);
}

TEST_F(FoundationTest, TimedReturnCountsFromTheLatestTake) {
    const Template puff = Pooled(R"({"destroyDelay": 1.5})");
    SceneObject* instance = ObjectPool::Create(puff);
    Run(1);
    ObjectPool::Destroy(instance);
    ObjectPool::Create(puff);
    Run(1);
    EXPECT_TRUE(instance->IsActive());
    Run(0.6f);
    EXPECT_FALSE(instance->IsActive());
}

TEST_F(FoundationTest, NamesCannotLeadOutsideTheContent) {
    Resources::AddRoot(TestFile("content"));
    EXPECT_TRUE(ResourceFactory::GetJson("Sample_1.2", "Samples"));
    EXPECT_TRUE(ResourceFactory::GetJson("Samples/Sample_1.2"));
    EXPECT_FALSE(ResourceFactory::GetJson("../Samples/Sample_1.2", "Samples"));
    EXPECT_FALSE(ResourceFactory::GetJson(TestFile("content/Data/Samples/Sample_1.2").string()));
    EXPECT_FALSE(ResourceFactory::GetPrefab("../Scenes/WelcomeScreen"));
}

TEST_F(FoundationTest, TimelinePlacesItemsAfterLoopsAndCompletesOnce) {
    SceneObject& object = Scene::Create("Panel");
    TweenSequence& sequence = object.Add<TweenSequence>();
    std::vector<float> times;
    const auto note = [&] { times.push_back(Clock::Now()); };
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
}

TEST_F(FoundationTest, SkippingFinishesChainedTweensAndLeavesPingPongsAtHome) {
    SceneObject& object = Scene::Create("Panel");
    TweenController tweens;
    tweens.New(Tween::Scale(object, Vec3(2), 1).SetPingPong(1));
    tweens.New(
        Tween::MoveAxis(object, 0, 5, 1).OnComplete(object, [&] { tweens.New(Tween::MoveAxis(object, 1, 7, 1)); }));
    Run(0.5f);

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
    EXPECT_EQ(object.Get<Label>()->Text(), "+6,172");
    Run(0.6f);
    EXPECT_EQ(object.Get<Label>()->Text(), "+12,345");
}

TEST_F(FoundationTest, TextUtilities) {
    EXPECT_EQ(StringUtils::SplitByCapitalLetters("crazyMultibombABCDef1"), "crazy Multibomb ABC Def 1");
    EXPECT_EQ(StringUtils::parseVector3("(1, 2.5, -3)"), Vec3(1, 2.5f, -3));
    EXPECT_EQ(NumUtils::HexToColor("0x00FF0080"), (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(NumUtils::ColorToHex(*NumUtils::HexToColor("#FF80001")), "FF8000");
    EXPECT_FALSE(NumUtils::HexToColor("#FF80"));
    EXPECT_EQ(GameUtils::RandomString(10000).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);

    const Log::Capture log;
    CommonUtils::Print("Level", 3, Ref<SceneObject>());
    EXPECT_EQ(log.lines, std::vector<std::string>{"Level, 3, null"});
}

}  // namespace
}  // namespace pelto
