/*
 * Drives the interface through a canvas at two pixels a unit, checking where rectangles land on
 * screen and which control answers a finger. The fixture owns the canvas, and its helpers hang
 * elements described in JSON under it. Swipe and Tap convert canvas units to screen points and run
 * frames between press, move and lift. Buttons made by the helper share one click counter, so a
 * test can tell that a touch was refused by the count staying put.
 */
#include "platform/input/Fingers.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

/// The screen is 2048 by 1536 pixels: a canvas of 1024 by 768 at two pixels a unit.
class UiTest : public SceneTest {
protected:
    // Member initialisers run before this body, so the canvas already exists when the size
    // changes, and the frame that follows runs with both in place.
    UiTest() {
        Screen::SetSize(2048, 1536);
        Run();
    }

    SceneObject& Add(std::string_view components, SceneObject* parent = nullptr) {
        return Build(Concat(R"({"components": {)", components, "}}"), parent ? parent : &canvas);
    }
    UiRect& AddRect(std::string_view fields, SceneObject* parent = nullptr) {
        return *Add(Concat(R"("UiRect": )", fields), parent).Get<UiRect>();
    }
    Button& AddButton(SceneObject* parent = nullptr) {
        Button& button = *Add(R"("UiRect": {"size": [200, 100]}, "Button": {})", parent).Get<Button>();
        button.clicked.Connect(button, [this] { ++clicks; });
        return button;
    }

    /// In canvas units.
    static void Swipe(const Vec2& from, const Vec2& to, int frames = 1) {
        // A frame passes between the press and the first move, and another between the last move
        // and the lift, so no two of them fall into one frame. One step takes three frames in all,
        // five steps take seven.
        Input::Press(0, Canvas::ToScreen(from));
        for (int frame = 1; frame <= frames; ++frame) {
            Run();
            Input::Move(0, Canvas::ToScreen(Lerp(from, to, static_cast<float>(frame) / frames)));
        }
        Run();
        Input::Lift(0);
        Run();
    }
    static void Tap(const Vec2& point = {0, 0}) { Swipe(point, point); }

    SceneObject& canvas = Build(R"({"components": {"Canvas": {}}})");
    int clicks = 0;
};

// Packs the left, bottom, right and top edges in pixels into one vector, so a single distance
// covers all four.
void ExpectCovers(const UiRect& rect, const Vec4& pixels) {
    const Vec4 actual(rect.ScreenRect().min, rect.ScreenRect().max);
    EXPECT_LT(glm::distance(actual, pixels), 0.01f) << ToJson(actual).Dump() << " instead of " << ToJson(pixels).Dump();
}

TEST_F(UiTest, RectanglesAreRightBeforeTheFirstFrame) {
    // Pixels count from the bottom left, and the pivot follows the anchor unless it is given. In
    // the second case the top edge is 1536 - 2 * 10 = 1516 and the bottom 1516 - 2 * 50 = 1416. In
    // the last, a width of -24 means 24 units less than the canvas: 1000 units, or 2000 pixels.
    const std::pair<const char*, Vec4> cases[] = {
        {R"({"size": [100, 50]})", {924, 718, 1124, 818}},
        {R"({"anchor": "top-left", "position": [10, -10], "size": [100, 50]})", {20, 1416, 220, 1516}},
        {R"({"anchor": "right", "pivot": "center", "size": [100, 50]})", {1948, 718, 2148, 818}},
        {R"({"anchor": "stretch", "margin": [10, 20, 30, 40]})", {20, 40, 1988, 1456}},
        {R"({"anchor": "stretch-bottom", "size": [-24, 50]})", {24, 0, 2024, 100}},
    };
    for (const auto& [fields, pixels] : cases) {
        ExpectCovers(AddRect(fields), pixels);
    }
}

TEST_F(UiTest, HiddenElementThatWasMovedAsAnObjectFollowsItsCornerAndSoDoesItsCopy) {
    UiRect& rect = AddRect(R"({"anchor": "top-right", "size": [100, 50]})");
    rect.Object().SetActive(false);
    // The object moves in world units, which are pixels here, so 40 of them become 20 canvas
    // units.
    rect.Object().Translate({-40, 0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-20, 0));
    const UiRect* copy = Scene::Instantiate<UiRect>(&rect.Object(), &canvas);

    // This size gives one pixel a unit, so the right edge lies at 1800 - 20 = 1780.
    Screen::SetSize(1800, 768);
    Run();

    ExpectCovers(rect, {1680, 718, 1780, 768});
    ExpectCovers(*copy, {1680, 718, 1780, 768});
}

TEST_F(UiTest, ReparentingKeepsEitherThePlaceOnScreenOrTheAnchoredPosition) {
    SceneObject& box = AddRect(R"({"size": [200, 200]})").Object();
    UiRect& stays = AddRect(R"({"anchor": "bottom-left", "size": [10, 10]})");
    UiRect& goes = AddRect(R"({"anchor": "bottom-left", "size": [10, 10]})");

    // The box's corner is at pixel (824, 568). Staying at the screen's corner therefore takes an
    // anchored position of (-412, -284), while keeping (0, 0) moves the other element onto the
    // box's corner.
    stays.Object().SetParent(&box, Keep::World);
    goes.Object().SetParent(&box, Keep::Local);
    Run();

    ExpectCovers(stays, {0, 0, 20, 20});
    EXPECT_EQ(stays.AnchoredPosition(), Vec2(-412, -284));
    ExpectCovers(goes, {824, 568, 844, 588});
}

TEST_F(UiTest, GridWrapsAndClosesUpOverHiddenChildren) {
    SceneObject& grid =
        Add(R"("UiRect": {"anchor": "bottom-left"}, "Layout": {"perLine": 2, "spacing": 10, "fit": true})");
    std::vector<UiRect*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(&AddRect(R"({"size": [100, 50]})", &grid));
    }
    cells[1]->Object().SetActive(false);
    Run();

    // Three cells remain, so the first line is 100 + 10 + 100 = 210 units wide and the last cell
    // is centred below it, from (210 - 100) / 2 = 55 units, or 110 pixels.
    ExpectCovers(*cells[0], {0, 120, 200, 220});
    ExpectCovers(*cells[2], {220, 120, 420, 220});
    ExpectCovers(*cells[3], {110, 0, 310, 100});
}

TEST_F(UiTest, ButtonAnswersOnlyAFingerThatLandsAndLiftsOnIt) {
    Button& button = AddButton();
    // The button reaches 100 units to either side, so this finger lifts outside it and the next
    // one lands outside it.
    Swipe({0, 0}, {300, 0});
    Swipe({300, 0}, {0, 0});
    Input::Press(0, Canvas::ToScreen({0, 0}));
    Run();
    Input::CancelAll();
    Run();
    button.interactable = false;
    Tap();
    EXPECT_EQ(clicks, 0);

    button.interactable = true;
    Swipe({0, 0}, {60, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, CoverFollowsCanvasOrderAndThenSceneOrder) {
    AddButton();
    // The later root canvas draws its image over the first, so the button is no longer listed as
    // reachable until its own canvas comes to the front.
    SceneObject& cover = Build(R"({"components": {"Canvas": {}, "Image": {}}})");
    EXPECT_TRUE(Ui::Controls().empty());
    canvas.BringToFront();
    EXPECT_EQ(Ui::Controls().size(), 1u);

    cover.SetParent(&canvas, Keep::Local);
    cover.SetSiblingIndex(0);
    // A canvas inside another must not apply the screen's scale a second time.
    EXPECT_EQ(cover.WorldScale(), canvas.WorldScale());
    // As first sibling the cover would lie beneath the button; its canvas order outranks that and
    // blocks the tap.
    cover.Get<Canvas>()->order = 1;
    Tap();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, TapThatDestroysItsPanelStillCountsAsOverTheInterface) {
    Button& button = AddButton();
    button.clicked.Connect(button, [this] { canvas.DestroyImmediate(); });
    std::vector<bool> overUi;
    Fingers::Tapped().Connect(Owner::Process(), [&](const Finger& finger) { overUi.push_back(finger.overUi); });

    Tap();
    Tap();

    // The first tap is reported after its panel has gone, yet still counts as over the interface.
    // The second finds nothing there.
    EXPECT_EQ(overUi, (std::vector{true, false}));
}

TEST_F(UiTest, ScrollViewTakesTheFingerFromItsButtonFlingsAndComesToRestAtItsEnd) {
    SceneObject& window = Add(R"("UiRect": {"size": [400, 200]}, "ScrollView": {})");
    ScrollView& view = *window.Get<ScrollView>();
    view.content = AddRect(R"({"anchor": "left", "size": [700, 200]})", &window);
    AddButton(&view.content->Object());
    // The content spans -200 to 500, which puts its button at 50 to 250. The window ends at 200,
    // so 230 hits only the hidden part.
    Tap({230, 0});
    EXPECT_EQ(clicks, 0) << "that part of the button is masked";

    // The content is 300 units wider than the window, so dragging it 150 scrolls about half way;
    // the fling then carries it to the end.
    Swipe({150, 0}, {0, 0}, 5);
    EXPECT_NEAR(view.NormalizedPosition().x, 0.5f, 0.11f);
    Run(2);
    EXPECT_NEAR(view.NormalizedPosition().x, 1, 0.001f);
    EXPECT_EQ(clicks, 0);

    // Scrolled by 300, the button now spans -250 to -50.
    Tap({-150, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pelto
