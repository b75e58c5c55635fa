/*
 * Checks that a tap reaches both the handler named in FingerTap and the receivers on the 3D object
 * under the finger. Two tests hand a made-up Finger straight to FingerTapHandler, and the last
 * goes through Input to see that the component listens to the screen. The two routes leave
 * separate traces: the handler counts in taps on Parent, while 3D hits are written to a log that
 * all receivers share.
 */
#include "battle/touch/FingerTap.h"
#include "battle/touch/ITappable3D.h"
#include "platform/input/Finger.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentTypes.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

/// Writes its name into the log when it is tapped, and counts taps passed to its handler.
struct TapReceiver final : Component, ITappable3D {
    // Outlives each test, since it is static, so the fixture and the tests clear it before they
    // rely on it.
    static inline std::string log;

    int taps = 0;
    std::optional<Vec2> heardAt;  ///< Where the last finger that the handler heard was.

    void DescribeHandlers(Handlers& handlers) override {
        handlers("Count", [this] {
            ++taps;
            // The tapping finger is known while the handler runs and is null afterwards, so its
            // position is copied here. Parent has no FingerTap of its own; Find reaches the Tapper
            // below it.
            const Finger* finger = Object().Find<FingerTap>()->TappingFinger();
            heardAt = finger ? std::optional(finger->position) : std::nullopt;
        });
    }
    void OnTap3D(const Vec3& point) override { log += Concat(Object().Name(), '@', RoundToInt(point.z), ' '); }
};

class TouchTest : public SceneTest {
protected:
    // Has to stay ahead of the scene objects: members are initialised in the order of their
    // declaration, and TapReceiver must be registered before Build meets its name.
    const bool _registered = [] {
        ComponentTypes::Register<TapReceiver>("TapReceiver");
        TapReceiver::log.clear();
        return true;
    }();
    /// The camera looks along z, through a pane of ground, at a box whose near face is at z = -1. The box has no
    /// receiver of its own.
    SceneObject& eye = Build(R"({"position": [0, 0, -20], "components": {"Camera": {}}})");
    SceneObject& world = Build(R"({"name": "Parent", "components": {"TapReceiver": {}}, "children": [
        {"name": "Pane", "layer": "Ground", "position": [0, 0, -10], "components": {"BoxCollider": {"size": [4, 4, 0.2]},
            "TapReceiver": {}}},
        {"name": "Box", "components": {"BoxCollider": {"size": [2, 2, 2]}}, "children": [
            {"name": "A", "components": {"TapReceiver": {}}}, {"name": "B", "components": {"TapReceiver": {}}}]},
        {"name": "Tapper", "components": {"FingerTap": {"OnFingerTap": "Count", "Tappable3DEnabled": true}}}]})");
    FingerTap& tapper = *world.FindObject("Tapper")->Get<FingerTap>();
    TapReceiver& handler = *world.Get<TapReceiver>();

    static Finger Tap(const Vec2& pixel, int count = 1, bool overUi = false) {
        return {.position = pixel, .startPosition = pixel, .tapCount = count, .startedOverUi = overUi};
    }
};

TEST_F(TouchTest, TapReachesTheReceiversThatTheSearchNames) {
    struct Case {
        FingerTap::SearchType search;
        std::string_view reached;
    };
    // The pane in front would log a z of -10, so the -1 shows that the ground is passed over and
    // the box is hit. The box has no receiver, which leaves OnObject with nothing to reach.
    for (const Case& c : {Case{FingerTap::SearchType::OnObject, ""},
                          {FingerTap::SearchType::InParents, "Parent@-1 "},
                          {FingerTap::SearchType::InChildren, "A@-1 "},
                          {FingerTap::SearchType::AllInChildren, "A@-1 B@-1 "}}) {
        TapReceiver::log.clear();
        tapper.search = c.search;
        tapper.FingerTapHandler(Tap(Screen::Size() / 2.0f));
        EXPECT_EQ(TapReceiver::log, c.reached) << static_cast<int>(c.search);
    }
    EXPECT_EQ(handler.taps, 4) << "the handler hears every tap, whatever it hit";
    EXPECT_EQ(handler.heardAt, Screen::Size() / 2.0f) << "with the finger";
    EXPECT_EQ(tapper.TappingFinger(), nullptr);

    TapReceiver::log.clear();
    tapper.FingerTapHandler(Tap({1, 1}));
    EXPECT_EQ(TapReceiver::log, "") << "a tap beside the box hits nothing";
    EXPECT_EQ(handler.taps, 5);
}

TEST_F(TouchTest, TapsOverTheInterfaceOrOfTheWrongCountAreIgnored) {
    struct Case {
        int required, count;
        bool overUi, ignoreUi, heard;
    };
    tapper.Tappable3DEnabled = false;
    // A required count of 0 accepts any number of taps; otherwise the numbers must match. A finger
    // that started over the interface is turned away only while IgnoreGuiFingers is set.
    for (const Case& c : {Case{0, 3, false, true, true},
                          {2, 2, false, true, true},
                          {2, 1, false, true, false},
                          {0, 1, true, true, false},
                          {0, 1, true, false, true}}) {
        handler.taps = 0;
        tapper.RequiredTapCount = c.required;
        tapper.IgnoreGuiFingers = c.ignoreUi;
        tapper.FingerTapHandler(Tap(Screen::Size() / 2.0f, c.count, c.overUi));
        EXPECT_EQ(handler.taps, c.heard ? 1 : 0) << c.required << " " << c.count << " " << c.overUi;
    }
    EXPECT_EQ(TapReceiver::log, "") << "without 3D taps the world is not searched";
}

TEST_F(TouchTest, ListensToTheScreenOnlyWhileEnabled) {
    // A failed ASSERT_TRUE leaves only the lambda, not the test. Waiting until the input is idle
    // keeps one tap from running into the next.
    const auto tap = [] {
        Input::Press(0, Screen::Size() / 2.0f);
        Input::Lift(0);
        ASSERT_TRUE(RunUntil(Input::IsIdle, 1));
    };
    tap();
    EXPECT_EQ(handler.taps, 1);
    // 3D taps are on here, but under the default search a tap on the box reaches no receiver.
    EXPECT_EQ(TapReceiver::log, "");

    tapper.SetEnabled(false);
    tap();
    EXPECT_EQ(handler.taps, 1);
}

}  // namespace
}  // namespace pelto
