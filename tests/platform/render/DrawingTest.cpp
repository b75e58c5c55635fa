#include <cstdlib>

#include "platform/base/Assert.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Painter.h"
#include "platform/render/PictureDifference.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/gl/Atlas.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/FrameRenderer.h"
#include "platform/render/gl/LaidFrameCheck.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

using Pixel = Bitmap::Pixel;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

class PaintedLayer final : public ScreenLayer {
public:
    explicit PaintedLayer(std::function<void(Painter&)> paint, int order = 0)
        : _paint(std::move(paint)), _order(order) {
        ShowLayer();
    }

    int DrawOrder() const override { return _order; }
    void Draw(Painter& painter) override { _paint(painter); }

private:
    std::function<void(Painter&)> _paint;
    int _order;
};

class DrawingTest : public SceneTest {
protected:
    DrawingTest() { Screen::SetSize(200, 100); }

    static MeshRenderer& Cube(const Vec3& position, const Vec3& size, std::string_view material = "{}") {
        SceneObject& cube =
            Build(Concat(R"({"components": {"MeshRenderer": {"mesh": "Cube", "material": )", material, "}}}"));
        cube.SetPosition(position);
        cube.SetLocalScale(size);
        return *cube.Get<MeshRenderer>();
    }

    Pixel SeenAt(const Vec3& point) const {
        const glm::ivec2 pixel = camera.WorldToScreen(point);
        return Graphics::Capture().At(pixel.x, Screen::Height() - 1 - pixel.y);
    }

    Camera& camera = *Build(R"({"position": [0, 8, -16], "rotation": [25, 0, 0],
                                "components": {"Camera": {"clear": "Color", "background": "#0000ff"}}})")
                          .Get<Camera>();
};

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysAndRaysLeadBackToThem) {
    const Vec3 place{5, 2, 1};
    Cube(place, Vec3(1), R"({"color": "#ff0000", "unlit": true})");
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_LT(SeenAt(place).b, 5);
        EXPECT_EQ(SeenAt({-5, 2, 1}), Blue);

        const Ray ray = camera.ScreenRay(camera.WorldToScreen(place));
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, place)), place), 0.01f);
    }
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunAtEveryLevelButTheLowest) {
    Build(R"({"rotation": [45, 90, 0], "components": {"Light": {"type": "Sun", "intensity": 0.4}}})");
    Cube({0, -1, 0}, {40, 2, 40}).castShadows = false;
    Cube({0, 5, 0}, Vec3(3));
    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        EXPECT_EQ(SeenAt({-5, 0, 0}).r - SeenAt({5, 0, 0}).r > 40, level > 0) << level;
    }
}

TEST_F(DrawingTest, WithFewerLampsThanTorchesALampFadesOutBeforeTheNextFadesIn) {
    std::vector<const Light*> torches;
    for (const float x : {0, 5, 10}) {
        SceneObject& torch = Build(R"({"components": {"Light": {"range": 9}}})");
        torch.SetPosition({x, 2, 0});
        torches.push_back(torch.Get<Light>());
    }
    LampChoice choice;
    const auto shares = [&](float now) {
        std::vector<float> given(torches.size());
        for (const LitLamp& lit : choice.Choose(camera.CurrentView(), 2, now)) {
            given[std::ranges::find(torches, lit.lamp) - torches.begin()] = lit.share;
        }
        return given;
    };
    camera.Object().SetPosition({-2, 8, -16});
    std::vector<float> before = shares(10);
    EXPECT_EQ(before, (std::vector<float>{1, 1, 0})) << "a first look is lit at once";

    camera.Object().SetPosition({12, 8, -16});
    for (float now = 10 + Frame; now < 10.5f; now += Frame) {
        const std::vector<float> given = shares(now);
        for (size_t torch = 0; torch < torches.size(); ++torch) {
            EXPECT_LE(std::abs(given[torch] - before[torch]), Frame / LampChoice::FadeSeconds + 0.001f) << now;
        }
        EXPECT_FALSE(given[0] > 0 && given[2] > 0) << "only two lamps fit";
        before = given;
    }
    EXPECT_EQ(before, (std::vector<float>{0, 1, 1}));

    camera.Object().SetPosition({-2, 8, -16});
    EXPECT_EQ(shares(1), (std::vector<float>{1, 1, 0})) << "a clock started again, as in a new battle, starts afresh";
}

constexpr float Refresh = 1.0f / 60;

/// A frame whose cameras were drawn, on a display that shows 60 frames a second; gives the seconds it lasted.
float DrawFrame(float cost) {
    const float seconds = std::max(cost, Refresh);
    Quality::NoteFrame({.cost = cost, .seconds = seconds});
    return seconds;
}

/// Frames of one cost, for that many seconds of play.
void PlayFrames(float seconds, float cost) {
    for (float played = 0; played < seconds;) {
        played += DrawFrame(cost);
    }
}

/// Plays a screen that costs this long a frame at the highest level, each level down halving it; gives how often the
/// drawn level changed.
int PlayScreen(float seconds, float costAtHighest) {
    int changes = 0;
    for (float played = 0; played < seconds;) {
        const int drawn = Quality::DrawnLevel();
        played += DrawFrame(costAtHighest / std::exp2(static_cast<float>(Quality::Highest - drawn)));
        changes += Quality::DrawnLevel() != drawn;
    }
    return changes;
}

/// A change of scene as the window sees it: one long frame, then a second of slow ones while the new scene draws its
/// first pictures.
void ChangeScene() {
    Quality::NoteSceneChange();
    DrawFrame(0.27f);
    PlayFrames(0.6f, 0.065f);
    PlayFrames(0.4f, 0.04f);
}

TEST_F(DrawingTest, OnlyLastingSlownessLowersTheSettingsAndAChoiceByHandRestoresThem) {
    const auto play = [](int frames, float cost) {
        for (int i = 0; i < frames; ++i) {
            DrawFrame(cost);
        }
    };
    play(3, 5);
    play(300, 1.0f / 30);
    EXPECT_GT(Quality::AntiAliasing(), 0);

    play(25, 0.1f);
    EXPECT_EQ(Quality::AntiAliasing(), 0);
    EXPECT_TRUE(Quality::IsHighest());

    Quality::SetAutomatic(true);
    EXPECT_EQ(Quality::AntiAliasing(), 0);

    Quality::SetAutomatic(false);
    play(100, 0.1f);
    EXPECT_GT(Quality::AntiAliasing(), 0);
}

TEST_F(DrawingTest, AMachineFarTooSlowDropsAsManyLevelsAsItNeedsWithinASecondOrSo) {
    struct Case {
        float frameSeconds;
        int drawnLevel;
    };
    for (const auto [frameSeconds, drawnLevel] : {Case{0.03f, 3}, Case{0.05f, 2}, Case{0.1f, 1}, Case{0.17f, 0}}) {
        // Going back to the highest level, the drawing settles first.
        Quality::SetAutomatic(false);
        Quality::SetAutomatic(true);
        PlayFrames(1.2f, Refresh);
        PlayFrames(1.2f, frameSeconds);
        EXPECT_EQ(Quality::DrawnLevel(), drawnLevel) << frameSeconds;
    }

    Quality::SetAutomatic(false);
    Quality::SetAutomatic(true);
    PlayFrames(1.2f, Refresh);
    DrawFrame(0.5f);
    DrawFrame(0.5f);
    for (int i = 0; i < 14; ++i) {
        DrawFrame(0.06f);
    }
    EXPECT_EQ(Quality::DrawnLevel(), 2) << "a level load's long frames say nothing of the machine's drawing";
}

TEST_F(DrawingTest, AStallAsAScreenComesInCostsNothingButASlowScreenStillDrops) {
    for (int change = 0; change < 3; ++change) {
        ChangeScene();
        PlayScreen(3, 0.012f);
    }
    EXPECT_EQ(Quality::DrawnLevel(), Quality::Highest) << "a quick machine keeps its shadows over scene changes";

    ChangeScene();
    EXPECT_EQ(PlayScreen(30, 0.05f), 1);
    EXPECT_EQ(Quality::DrawnLevel(), Quality::Highest - 1)
        << "a screen that is slow once settled drops a level, and keeping up without room to spare it stays there";
}

TEST_F(DrawingTest, ALevelLostToASlowSpellComesBackOnceTheFramesHaveRoomAndOnlyOnce) {
    PlayFrames(1.5f, 0.06f);
    ASSERT_EQ(Quality::DrawnLevel(), 2);
    PlayScreen(3, 0.012f);
    EXPECT_EQ(Quality::DrawnLevel(), 2) << "room must last before the level comes back";
    PlayScreen(4, 0.012f);
    EXPECT_EQ(Quality::DrawnLevel(), 3);

    // A machine on the edge of the highest level, from a fresh start: the map has room at it, a battle is too slow
    // for it.
    Quality::SetAutomatic(false);
    Quality::SetAutomatic(true);
    int changes = 0;
    for (int round = 0; round < 4; ++round) {
        ChangeScene();
        changes += PlayScreen(4, 0.05f);
        EXPECT_EQ(Quality::DrawnLevel(), 2) << round;
        ChangeScene();
        changes += PlayScreen(10, 0.02f);
    }
    EXPECT_EQ(Quality::DrawnLevel(), 2);
    EXPECT_EQ(changes, 3) << "lost, back on the map, lost again in the next battle, and then it stays lost";

    Quality::SetAutomatic(false);
    Quality::SetLevel(1);
    PlayScreen(10, 0.012f);
    EXPECT_EQ(Quality::DrawnLevel(), 1) << "the level the player picks is drawn as it is";
}

// A frame laid from a popup's picture, or not drawn at all, costs a fraction of a millisecond on any machine: a level
// lost in a battle came back on its pause or its victory, and was lost again as soon as the next battle went on.
TEST_F(DrawingTest, ALevelLostInABattleStaysLostOverItsPauses) {
    EXPECT_EQ(PlayScreen(3, 0.05f), 1);
    ASSERT_EQ(Quality::DrawnLevel(), 2);
    for (float paused = 0; paused < 30; paused += Refresh) {
        const bool laid = paused < 1;
        Quality::NoteFrame({.cost = laid ? 0.0004f : 0.0002f, .seconds = Refresh, .camerasDrawn = false});
    }
    EXPECT_EQ(Quality::DrawnLevel(), 2);
    EXPECT_EQ(PlayScreen(10, 0.05f), 0) << "the battle goes on as it was";
}

// The window reports what a frame cost, without its wait for its turn, and a still screen costs little: seconds of
// frames' costs were minutes of play before a lost level came back, and a second of settling after a scene change was
// several before a screen that stayed slow dropped.
TEST_F(DrawingTest, SecondsOfSettlingAndOfRoomAreSecondsOfPlay) {
    PlayFrames(1.5f, 0.06f);
    ASSERT_EQ(Quality::DrawnLevel(), 2);
    PlayFrames(7, 0.002f);
    EXPECT_EQ(Quality::DrawnLevel(), 3) << "a still screen gives the level back after the seconds of room it needs";

    Quality::SetAutomatic(false);
    Quality::SetAutomatic(true);
    Quality::NoteSceneChange();
    DrawFrame(0.27f);
    PlayFrames(1.1f, 0.003f);
    PlayFrames(1.2f, 0.06f);
    EXPECT_EQ(Quality::DrawnLevel(), 2) << "a screen slow once settled drops a second or so after it settled";
}

// Two levels come back, and a slow spell then costs both, one after the other. What may come back was bounded only
// when the level dropped from was the last to come back, so the lower one, lost second, came back a second time.
TEST_F(DrawingTest, ALevelThatCameBackAndIsLostAgainStaysLostWhicheverLevelItFellFrom) {
    PlayFrames(1.5f, 0.1f);
    ASSERT_EQ(Quality::DrawnLevel(), 1);
    PlayFrames(14, 0.005f);
    ASSERT_EQ(Quality::DrawnLevel(), 3) << "both levels come back, one at a time";

    PlayFrames(1.5f, 0.05f);
    ASSERT_EQ(Quality::DrawnLevel(), 2);
    PlayFrames(2.5f, 0.05f);
    ASSERT_EQ(Quality::DrawnLevel(), 1);
    PlayFrames(30, 0.005f);
    EXPECT_EQ(Quality::DrawnLevel(), 1) << "level 2 came back once, and was lost again";
}

TEST_F(DrawingTest, AHeldLevelIsDrawnWhateverTheGameAsksAndHoweverSlowTheFrames) {
    Quality::Hold(1);
    Quality::SetLevel(Quality::Highest);
    Quality::SetAutomatic(true);
    PlayFrames(3, 0.2f);
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(Quality::DrawnLevel(), 1);

    if constexpr (Log::AssertionsOn) {
        Graphics::Capture();  // The window's renderer, with its own check, is made before the switch is set.
        ::setenv("PELTO_CHECK_QUALITY", "2", 1);
        const LaidFrameCheck check;
        EXPECT_EQ(Quality::DrawnLevel(), 2) << "the check of laid frames holds the level that it is asked to";

        // The script runner opens the window, and with it the check, before each game it starts with a reset; the
        // game then asks for its own level and the map comes in.
        Runtime::Reset();
        Quality::SetLevel(Quality::Highest);
        Quality::SetAutomatic(true);
        Quality::NoteSceneChange();
        Graphics::Capture();
        PlayFrames(3, 0.2f);
        EXPECT_EQ(Quality::Level(), 2) << "the hold is taken again after a reset";
        EXPECT_EQ(Quality::DrawnLevel(), 2);
        ::unsetenv("PELTO_CHECK_QUALITY");
    }
}

TEST_F(DrawingTest, AnOutlineRingsItsMeshWithoutCoveringIt) {
    SceneObject& tower = Build(R"({"components": {"Outline": {"color": "#00ff00", "width": 40},
        "MeshRenderer": {"mesh": "Cube", "material": {"color": "#ff0000", "unlit": true}}}})");
    tower.SetPosition({0, 2, 0});
    tower.SetLocalScale(Vec3(4));
    const Bitmap frame = Graphics::Capture();
    const glm::ivec2 centre = camera.WorldToScreen({0, 2, 0});
    const int row = Screen::Height() - 1 - centre.y;
    // Edges are soft: a pixel is whatever colour is strongest in it.
    const auto isRed = [](const Pixel& pixel) { return pixel.r >= pixel.g && pixel.r > pixel.b; };
    const auto isRim = [](const Pixel& pixel) { return pixel.g > pixel.r && pixel.g >= pixel.b; };

    int x = centre.x;
    for (; x < Screen::Width() && isRed(frame.At(x, row)); ++x) {
    }
    EXPECT_GT(x - centre.x, 10) << "the mesh shows inside its outline";
    int rim = 0;
    for (; x < Screen::Width() && isRim(frame.At(x, row)); ++x, ++rim) {
    }
    EXPECT_GE(rim, 2);
    EXPECT_EQ(frame.At(x + 2, row), Blue);
}

TEST_F(DrawingTest, WhatStandsStillIsDrawnFromAPictureThatEveryChangeRenews) {
    Quality::SetLevel(0);
    SceneObject& sun =
        Build(R"({"rotation": [45, 60, 0], "components": {"Light": {"type": "Sun", "intensity": 0.5}}})");
    MeshRenderer& ground = Cube({0, -1, 0}, {40, 2, 40}, R"({"pattern": "grass"})");
    ground.castShadows = false;
    MeshRenderer& tower = Cube({-4, 2, 0}, {2, 4, 2}, R"({"pattern": "stone"})");
    SceneObject& keep = Build(R"({"position": [5, 1.5, 3], "components": {"Outline": {"color": "#00ff00", "width": 8},
        "MeshRenderer": {"mesh": "Cube", "material": {"color": "#ffcc00"}}}})");
    keep.SetLocalScale(Vec3(3));
    SceneObject& ball = Build(R"({"components": {"MeshRenderer": {"mesh": "Sphere", "castShadows": false,
        "material": {"color": "#ff0000"}}}})");

    // The ball rolls on in every frame, so that it is never part of the picture. It casts no shadow, which would change
    // the shadows on what stands still at every move.
    float x = -6;
    float height = 1;
    const auto roll = [&] { ball.SetPosition({x += 0.5f, height, -3}); };
    const auto settle = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            roll();
            Graphics::Capture();
        }
    };
    // True when the kept picture was drawn from. Drawing afresh lets go of the picture.
    const auto drawnAlike = [&](std::string_view what) {
        roll();
        const Bitmap kept = Graphics::Capture();
        const int keptPixels = Graphics::LastFrame().keptPixels;
        Graphics::KeepStillPictures(false);
        const Bitmap fresh = Graphics::Capture();
        EXPECT_EQ(Graphics::LastFrame().keptPixels, 0);
        Graphics::KeepStillPictures(true);
        EXPECT_TRUE(kept.pixels == fresh.pixels) << what;
        return keptPixels > 0;
    };
    settle();
    EXPECT_TRUE(drawnAlike("while a ball rolls by")) << "what stands still comes from the picture";

    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a thing that stood still takes another colour", [&] { tower.SetTint(Color(0.3f, 0.3f, 1)); }},
        {"it moves",
         [&] {
             tower.Object().SetPosition({-3, 2, 1});
         }},
        {"the ground's mesh changes",
         [&] {
             for (MeshVertex& vertex : ground.OwnMesh().EditVertices()) {
                 vertex.color = {1, 0.6f, 0.4f};
             }
         }},
        {"it is hidden", [&] { tower.SetEnabled(false); }},
        {"an outline takes another colour", [&] { keep.Get<Outline>()->color = Color(1, 0, 1); }},
        {"the camera moves",
         [&] {
             camera.Object().SetPosition({1, 8, -15});
         }},
        {"the background changes", [&] { camera.background = Color(0, 0.5f, 0); }},
        {"the sun turns",
         [&] {
             sun.SetRotation(FromEuler({50, 20, 0}));
         }},
        {"the screen grows", [&] { Screen::SetSize(300, 150); }},
        {"shadows fall", [&] { Quality::SetLevel(1); }},
        {"a shadow moves",
         [&] {
             keep.SetPosition({5, 1.5, 5});
         }},
    };
    ground.OwnMesh();
    for (const auto& [what, change] : changes) {
        settle();
        change();
        drawnAlike(what);
        settle();
        EXPECT_TRUE(drawnAlike(what)) << "the picture is kept again once all stands still";
    }

    // Now the ball casts a shadow as it flies past the tower: the picture is kept, and drawn anew only where the shadow
    // was and is, and where it was when the ball is gone. The ground's own shadow holds the shadows' map in place.
    tower.SetEnabled(true);
    ground.castShadows = true;
    ball.Get<MeshRenderer>()->castShadows = true;
    x = -9;
    height = 4;
    for (int turn = 0; turn < 4; ++turn) {
        settle();
        EXPECT_TRUE(drawnAlike("a shadow passes")) << turn;
    }
    settle();
    ball.Get<MeshRenderer>()->SetEnabled(false);
    EXPECT_TRUE(drawnAlike("the shadow is gone"));
}

// A tree that sways where it stands changes the pixels of itself and of its shadow on the ground, and no others: the
// ground under its foot, which no shadow of it can reach, is kept. With soft shadows the shadow's edge reaches a little
// further, and is drawn anew too.
TEST_F(DrawingTest, AThingThatSwaysWhereItStandsRenewsOnlyItselfAndItsShadow) {
    Screen::SetSize(400, 200);
    camera.Object().SetPosition({0, 3, -14});
    camera.Object().SetRotation(FromEuler({5, 0, 0}));
    const SceneObject& sun =
        Build(R"({"rotation": [50, 30, 0], "components": {"Light": {"type": "Sun", "intensity": 0.5}}})");
    // The ground casts a shadow too, which holds the sun's map in place while the pole sways.
    Cube({0, -0.05f, 0}, {60, 0.1f, 60}, R"({"pattern": "grass"})");
    // Not a cube, which would share a batch with the ground and keep the ground from standing still.
    SceneObject& pole = Build(R"({"components": {"MeshRenderer": {"mesh": "Cylinder"}}})");
    pole.SetLocalScale({0.6f, 6, 0.6f});
    float lean = 0;
    const auto sway = [&] {
        pole.SetPosition({-2 + (lean = 0.05f - lean), 3, 2});
        return Graphics::Capture();
    };

    // The box on the screen round the pole, where it leans either way, and its shadow on the ground.
    glm::ivec2 low(Screen::Width(), Screen::Height());
    glm::ivec2 high(0);
    const Vec3 fall = sun.Forward() / -sun.Forward().y;
    for (int corner = 0; corner < 16; ++corner) {
        const Vec3 at{corner & 1 ? -1.65f : -2.3f, corner & 2 ? 6.0f : 0.0f, corner & 4 ? 2.3f : 1.7f};
        const glm::ivec2 pixel(camera.WorldToScreen(corner & 8 ? at + fall * at.y : at));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const glm::ivec2 size = high - low;
    // The shadow is told from the sun's map, whose blur reaches a few pixels further.
    const int margin = 10;

    for (const int level : {1, 2}) {
        Quality::SetLevel(level);
        for (int frame = 0; frame < 4; ++frame) {
            sway();
        }
        const Bitmap kept = sway();
        const int renewed = Screen::Width() * Screen::Height() - Graphics::LastFrame().keptPixels;
        ASSERT_GT(Graphics::LastFrame().keptPixels, 0) << level;
        Graphics::KeepStillPictures(false);
        EXPECT_TRUE(Graphics::Capture().pixels == kept.pixels) << "all that changed was drawn anew at " << level;
        Graphics::KeepStillPictures(true);
        EXPECT_GT(renewed, size.x * size.y / 2) << level;
        EXPECT_LT(renewed, (size.x + 2 * margin) * (size.y + 2 * margin)) << level << ": " << size.x << " x " << size.y;
    }
}

// With samples the picture keeps only their blend, so that along the edges of what moves a pixel may come out a shade
// apart from a fresh one; everywhere else it must be the same. The ball, and its shadow, pass behind the tower, which
// must hide them as the picture's depths tell; and the sky meets the far edge of the ground.
TEST_F(DrawingTest, WithSamplesThePictureOfWhatStandsStillIsKeptToo) {
    Quality::SetLevel(Quality::Highest);
    ASSERT_GT(Quality::AntiAliasing(), 0);
    camera.clear = CameraClear::Sky;
    Build(R"({"rotation": [45, 60, 0], "components": {"Light": {"type": "Sun", "intensity": 0.5}}})");
    Cube({0, -1, 0}, {40, 2, 40}, R"({"pattern": "grass"})");
    Cube({-4, 2, 0}, {2, 4, 2}, R"({"pattern": "stone"})");
    SceneObject& ball =
        Build(R"({"components": {"MeshRenderer": {"mesh": "Sphere", "material": {"color": "#ff0000"}}}})");
    float x = -6;
    for (int turn = 0; turn < 3; ++turn) {
        // Drawing afresh lets go of the picture, which takes a few frames to be kept again.
        for (int frame = 0; frame < 3; ++frame) {
            ball.SetPosition({x += 0.5f, 3, 2});
            Graphics::Capture();
        }
        ball.SetPosition({x += 0.5f, 3, 2});
        const Bitmap kept = Graphics::Capture();
        const int keptPixels = Graphics::LastFrame().keptPixels;
        Graphics::KeepStillPictures(false);
        const Bitmap fresh = Graphics::Capture();
        Graphics::KeepStillPictures(true);
        EXPECT_GT(keptPixels, 0) << turn;
        const Vec3 middle = camera.WorldToScreen(ball.Position());
        const Vec3 rim = camera.WorldToScreen(ball.Position() + Vec3(1, 0, 0));
        const float reach = glm::distance(Vec2(middle), Vec2(rim)) + 2;
        int apart = 0;
        for (int py = 0; py < kept.height; ++py) {
            for (int px = 0; px < kept.width; ++px) {
                const glm::ivec4 difference = glm::abs(glm::ivec4(kept.At(px, py)) - glm::ivec4(fresh.At(px, py)));
                const int most = std::max({difference.r, difference.g, difference.b});
                const bool nearBall = glm::distance(Vec2(px, kept.height - 1 - py), Vec2(middle)) < reach;
                apart += most > (nearBall ? 48 : 2);
            }
        }
        EXPECT_EQ(apart, 0) << turn;
    }
}

// With samples the picture keeps one colour and one depth a pixel, where a fresh frame has a few samples of each. A
// white disc slides behind the slanted edge of a white tower against a blue sky: drawn over the picture, it would be
// hidden in every pixel of the edge whose depth the tower kept, leaving a blue line along the edge that a fresh frame
// does not have, as a cloud behind a snowy peak did on the map. Under what moves, the frame is as if drawn afresh.
TEST_F(DrawingTest, WithSamplesAThingThatMovesBehindAStillEdgeIsSeenThereAsInAFreshFrame) {
    Quality::SetLevel(Quality::Highest);
    ASSERT_GT(Quality::AntiAliasing(), 0);
    constexpr std::string_view White = R"({"color": "#ffffff", "unlit": true, "fog": false})";
    SceneObject& tower = Cube({0, 2, 0}, {3, 8, 3}, White).Object();
    tower.SetRotation(FromEuler({0, 0, 6}));
    // Neither casts a shadow, whose moves would renew the picture round it. Not a cube, which would share a batch with
    // the tower and keep it from standing still.
    tower.Get<MeshRenderer>()->castShadows = false;
    SceneObject& disc = Build(Concat(
        R"({"components": {"MeshRenderer": {"mesh": "Sphere", "castShadows": false, "material": )", White, "}}}"));
    disc.SetLocalScale({6, 10, 0.5f});
    for (float x = -6; x < 6; x += 1.5f) {
        // Drawing afresh lets go of the picture, which takes a few frames to be kept again.
        for (int frame = 0; frame < 3; ++frame) {
            disc.SetPosition({x + 0.25f * static_cast<float>(frame), 2, 4});
            Graphics::Capture();
        }
        disc.SetPosition({x + 0.75f, 2, 4});
        const Bitmap laid = Graphics::Capture();
        ASSERT_GT(Graphics::LastFrame().keptPixels, 0) << x;
        Graphics::KeepStillPictures(false);
        const Bitmap fresh = Graphics::Capture();
        Graphics::KeepStillPictures(true);
        const PictureDifference difference = PictureDifference::Between(laid, fresh, false);
        EXPECT_FALSE(difference.IsFault())
            << "at " << x << ": " << difference.stale << " stale by up to " << difference.largestStale;
        // The still things drawn afresh under it leave the pixels round them as the picture has them.
        EXPECT_EQ(difference.pixels, 0) << "at " << x << ", by up to " << difference.largest;
    }
}

TEST_F(DrawingTest, ALaterCameraDrawsItsLayersOverACanvas) {
    Cube({-4, 0, 0}, Vec3(3));
    Cube({4, 0, 0}, Vec3(3), R"({"color": "#000000", "emission": "#00ff00", "unlit": true})").Object().SetLayer(5);
    const PaintedLayer cover([](Painter& painter) { painter.FillRect({{}, Screen::Size()}, {1, 0, 0}); });
    Camera& over = Scene::Create("Over", &camera.Object()).Add<Camera>();
    over.depth = 1;
    over.clear = CameraClear::Depth;
    over.layers = LayerMask::Of({5});

    EXPECT_EQ(SeenAt({-4, 0, 0}), Red);
    EXPECT_EQ(SeenAt({4, 0, 0}), Green);
    EXPECT_EQ(Camera::Main(), &camera);
}

// A layer that ends with a clipping set clips nothing drawn after it, in the frame or the next.
TEST_F(DrawingTest, ALayerLeavesNoClippingBehind) {
    const PaintedLayer clipped([](Painter& painter) {
        painter.SetScissor(Rect{{0, 0}, {60, 40}});
        painter.FillRect({{}, Screen::Size()}, {0, 0, 0, 0.5f});
    });
    const PaintedLayer after([](Painter& painter) { painter.FillRect({{}, Screen::Size()}, {1, 0, 0, 0.5f}); });
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap picture = Graphics::Capture();
        EXPECT_GT(picture.At(picture.width - 1, picture.height - 1).r, 100) << frame;
    }
}

// Under a popup's backdrop that has settled, the frame is laid from a picture of what lay under it and only what
// lies over the backdrop is drawn, or once that has settled too, from a picture of the whole layer; what moves under it
// is seen standing still.
TEST_F(DrawingTest, UnderASettledBackdropOnlyWhatLiesOverItIsDrawn) {
    MeshRenderer& cube = Cube({-6, 2, 0}, Vec3(2), R"({"color": "#ff0000", "unlit": true})");
    Color under(0, 1, 0, 0.5f);  ///< Drawn in the backdrop's layer under it.
    Color dim(0, 0, 0, 0.5f);
    Color over(1, 1, 0, 0.5f);
    std::optional<Color> blink;  ///< Drawn last, in a draw of its own, and changed in every frame.
    bool marked = true;
    const Rect top{{150, 80}, {190, 95}};
    const PaintedLayer popup([&](Painter& painter) {
        painter.FillRect({{0, 0}, {20, 20}}, under);
        painter.FillRect({{}, Screen::Size()}, dim);
        if (marked) {
            painter.MarkBackdrop();
        }
        painter.FillRect(top, over);
        if (blink) {
            painter.SetScissor(top);
            painter.FillRect({{160, 82}, {180, 92}}, *blink);
        }
    });
    struct Case {
        std::string_view what;
        std::function<void()> change;
        /// In each of the frames after the change: 0 when drawn, 1 when laid from what lay under the backdrop, 2 from
        /// as far as its layer draws the same as in the frame before.
        std::vector<int> kept;
    };
    const std::vector<Case> cases{
        {"it settles", [] {}, {0, 0, 2, 2}},
        {"what lies over it changes", [&] { over = Color(0, 1, 1, 0.5f); }, {1, 1, 2}},
        {"the last of what lies over it changes in every frame", [&] { blink = Color(1, 0, 1, 0.3f); }, {2, 2, 2}},
        {"it fades", [&] { dim.a = 0.6f; }, {0, 0, 2}},
        {"what lies under it in its layer changes", [&] { under.a = 0.8f; }, {0, 0, 2}},
        {"the screen grows", [] { Screen::SetSize(240, 120); }, {0, 0, 2}},
        {"the quality changes", [] { Quality::SetLevel(1); }, {0, 0, 2}},
        {"it is no backdrop", [&] { marked = false; }, {0, 0, 0}},
        {"it is a backdrop again", [&] { marked = true; }, {0, 0, 2, 2}},
    };
    Bitmap last;
    for (const Case& test : cases) {
        test.change();
        for (size_t frame = 0; frame < test.kept.size(); ++frame) {
            cube.Object().SetPosition(cube.Object().Position() + Vec3(0.5f, 0, 0));
            if (blink) {
                blink->a = 1.1f - blink->a;
            }
            const Bitmap drawn = Graphics::Capture();
            const Graphics::Statistics statistics = Graphics::LastFrame();
            const bool kept = statistics.keptBackdrop;
            Graphics::KeepStillPictures(false);
            const Bitmap fresh = Graphics::Capture();
            Graphics::KeepStillPictures(true);
            EXPECT_EQ(kept, test.kept[frame] > 0) << test.what << ", frame " << frame;
            EXPECT_EQ(statistics.keptOverBackdrop, test.kept[frame] == 2) << test.what << ", frame " << frame;
            const glm::ivec2 overAt(170, drawn.height - 1 - 88);
            EXPECT_EQ(drawn.At(overAt.x, overAt.y), fresh.At(overAt.x, overAt.y)) << test.what << ", frame " << frame;
            if (!kept) {
                EXPECT_TRUE(drawn.pixels == fresh.pixels) << test.what << ", frame " << frame;
            } else {
                // The cube has moved since, but beside what lies over the backdrop the last frame is shown again.
                EXPECT_FALSE(drawn.pixels == fresh.pixels) << test.what << ", frame " << frame;
                int apart = 0;
                for (int y = 0; y < drawn.height; ++y) {
                    for (int x = 0; x < drawn.width; ++x) {
                        const bool inTop = x >= top.min.x && x < top.max.x && drawn.height - 1 - y >= top.min.y &&
                                           drawn.height - 1 - y < top.max.y;
                        apart += !inTop && drawn.At(x, y) != last.At(x, y);
                    }
                }
                EXPECT_EQ(apart, 0) << test.what << ", frame " << frame;
            }
            last = drawn;
        }
    }
}

// The window is not drawn to again while it would show what it shows, though what moves under the popup goes on; and
// whatever the popup itself shows anew reaches the window. The window's own buffer is read, since drawing the frame
// elsewhere to look at it would take pictures of its own.
TEST_F(DrawingTest, AWindowThatShowsTheFrameAlreadyIsNotDrawnAgain) {
    MeshRenderer& cube = Cube({-6, 2, 0}, Vec3(2), R"({"color": "#ff0000", "unlit": true})");
    // Opaque, so that what the window shows there is known whatever moves under the popup.
    Color over(1, 1, 0);
    Color last(0, 1, 0);  ///< Drawn after `over`, in a draw of its own.
    Color above(0, 0, 1);
    const Rect overAt{{150, 80}, {170, 95}};
    const Rect lastAt{{170, 80}, {190, 95}};
    const Rect aboveAt{{0, 0}, {20, 10}};
    const PaintedLayer popup([&](Painter& painter) {
        painter.FillRect({{}, Screen::Size()}, Color(0, 0, 0, 0.5f));
        painter.MarkBackdrop();
        painter.FillRect(overAt, over);
        painter.SetScissor(lastAt);
        painter.FillRect(lastAt, last);
    });
    const PaintedLayer counter([&](Painter& painter) { painter.FillRect(aboveAt, above); }, 1);
    ASSERT_TRUE(Context::EnsureHiddenWindow(240, 120));
    FrameRenderer& renderer = FrameRenderer::Instance();
    const auto flip = [](Color& colour) { colour = Color(1 - colour.r, 1 - colour.g, colour.b); };
    struct Case {
        std::string_view what;
        std::function<void()> change;
        bool everyFrame = false;  ///< The change goes on in every frame.
    };
    const std::vector<Case> cases{
        {"it settles", [] {}},
        {"what lies over the backdrop changes", [&] { flip(over); }},
        {"what lies over the backdrop changes in every frame", [&] { flip(over); }, true},
        {"the last of what lies over it changes in every frame", [&] { flip(last); }, true},
        {"a layer over the popup changes", [&] { above = Color(1, 0, 1); }},
        {"the window loses its picture", [&] { renderer.ForgetWindow(); }},
        {"the screen grows", [] { Screen::SetSize(240, 120); }},
    };
    const auto shows = [](const Bitmap& window, const Rect& rect, const Color& colour) {
        const Pixel pixel =
            window.At(static_cast<int>(rect.Center().x), window.height - 1 - static_cast<int>(rect.Center().y));
        const glm::ivec3 wanted(glm::round(glm::vec3(colour.r, colour.g, colour.b) * 255.0f));
        return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(pixel) - wanted), glm::ivec3(1)));
    };
    for (const Case& test : cases) {
        test.change();
        std::vector<bool> drawn;
        for (int frame = 0; frame < 6; ++frame) {
            cube.Object().SetPosition(cube.Object().Position() + Vec3(0.5f, 0, 0));
            if (test.everyFrame && frame > 0) {
                test.change();
            }
            drawn.push_back(renderer.DrawToWindow());
            EXPECT_EQ(Graphics::LastFrame().shownAgain, !drawn.back()) << test.what << ", frame " << frame;
            const Bitmap window = renderer.ReadWindow();
            EXPECT_TRUE(shows(window, overAt, over)) << test.what << ", frame " << frame;
            EXPECT_TRUE(shows(window, lastAt, last)) << test.what << ", frame " << frame;
            EXPECT_TRUE(shows(window, aboveAt, above)) << test.what << ", frame " << frame;
        }
        EXPECT_TRUE(drawn.front()) << test.what;
        EXPECT_EQ(drawn.back(), test.everyFrame) << test.what;
    }
}

// Whether a frame goes to the window through a buffer of its own, into which the picture of what stands still can be
// laid with its depths, follows whether the frame before could use the picture. While rubble settles that changes
// from frame to frame, and the buffer is not made anew each time; it gives its memory back once it has gone unused for
// a while.
TEST_F(DrawingTest, TheBufferOnTheWayToTheWindowOutlastsFramesThatCannotUseThePicture) {
    Quality::SetLevel(0);
    Cube({0, -1, 0}, {40, 2, 40}, R"({"pattern": "grass"})");
    Cube({-4, 2, 0}, {2, 4, 2}, R"({"pattern": "stone"})");
    ASSERT_TRUE(Context::EnsureHiddenWindow(200, 100));
    FrameRenderer& renderer = FrameRenderer::Instance();
    // With the camera moved in one of every `stirred` frames; a camera that moves sees nothing stand still.
    const auto draw = [&](int frames, int stirred) {
        int made = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (stirred > 0 && frame % stirred == 0) {
                camera.Object().SetPosition(camera.Object().Position() + Vec3(0.01f, 0, 0));
            }
            renderer.DrawToWindow();
            made += Graphics::LastFrame().buffersMade;
        }
        return made;
    };
    draw(5, 0);
    EXPECT_EQ(Graphics::LastFrame().keptPixels, 200 * 100) << "the picture serves";
    EXPECT_LE(draw(20, 2), 1) << "frames that can and cannot use the picture by turns";
    EXPECT_EQ(draw(20, 2), 0) << "and on";
    EXPECT_EQ(draw(10, 0), 0) << "while the picture serves";
    draw(150, 1);
    EXPECT_EQ(draw(3, 0), 1) << "made again after it went unused for a while";
}

TEST_F(DrawingTest, ASlicedSpriteKeepsItsBordersAndIsClipped) {
    const auto sprite = Sprite::FromSvg(R"(<svg width="40" height="40" data-slice="4 12 4 4">
        <rect width="40" height="40" fill="#00ff00"/><rect width="40" height="10" fill="#ff0000"/></svg>)");
    const PaintedLayer layer([&](Painter& painter) {
        painter.SetScissor(Rect{{0, 0}, {150, 100}});
        painter.DrawSliced(sprite.get(), {{}, Screen::Size()}, {}, 2);
    });
    const Bitmap picture = Graphics::Capture();

    EXPECT_EQ(picture.At(0, 0), Red);
    EXPECT_EQ(picture.At(100, 19), Red);
    EXPECT_EQ(picture.At(100, 20), Green);
    EXPECT_EQ(picture.At(149, 99), Green);
    EXPECT_EQ(picture.At(150, 99), Blue);
}

TEST_F(DrawingTest, ASpriteThatSaysWhereItIsClearIsDrawnOnlyWhereItIsNot) {
    // A red triangle with soft edges, drawn stretched, as it is and flipped.
    const auto sprite = [](std::string_view cover) {
        return Sprite::FromSvg(
            Concat(R"(<svg width="40" height="40" )", cover, R"(><path d="M10,6 34,34 6,34Z" fill="#ff0000"/></svg>)"));
    };
    const auto drawn = [](const std::shared_ptr<Sprite>& sprite, bool flipped) {
        const PaintedLayer layer([&](Painter& painter) {
            painter.DrawSprite(sprite.get(), {{20, 10}, {180, 90}}, {1, 1, 1},
                               flipped ? Rect{{1, 0}, {0, 1}} : Rect{{0, 0}, {1, 1}});
        });
        return Graphics::Capture().pixels;
    };
    const auto plain = sprite("");
    const auto covered = sprite(R"(data-cover="10 0 40 40 0 40")");
    const auto cut = sprite(R"(data-cover="0 0 20 0 0 40")");
    for (const bool flipped : {false, true}) {
        EXPECT_TRUE(drawn(plain, flipped) == drawn(covered, flipped)) << flipped;
        EXPECT_FALSE(drawn(plain, flipped) == drawn(cut, flipped)) << flipped << ": the cover is drawn by";
    }

    const Log::Capture log;
    EXPECT_TRUE(drawn(plain, false) == drawn(sprite(R"(data-cover="10 0 40 40 0")"), false));
    EXPECT_TRUE(log.Contains("drawn whole"));
}

// A soft sprite, as a glow is, is drawn from a picture no larger than its own size, and looks as if drawn at full size.
TEST_F(DrawingTest, ASoftSpriteIsDrawnFromItsOwnSizeAndLooksTheSame) {
    const auto glow = [](std::string_view soft) {
        return Sprite::FromSvg(Concat(R"(<svg width="32" height="32" )", soft, R"svg(><defs><radialGradient id="g">
            <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
            </radialGradient></defs><circle cx="16" cy="16" r="16" fill="url(#g)"/></svg>)svg"));
    };
    const auto sharp = glow("");
    const auto soft = glow(R"(data-soft="")");
    const auto drawn = [](const std::shared_ptr<Sprite>& sprite) {
        const PaintedLayer layer([&](Painter& painter) {
            painter.DrawSprite(sprite.get(), {{10, 5}, {190, 95}}, {1, 1, 1});
        });
        return Graphics::Capture();
    };
    const Bitmap large = drawn(sharp);
    const Bitmap enlarged = drawn(soft);
    int worst = 0;
    for (size_t i = 0; i < large.pixels.size(); ++i) {
        const glm::ivec4 difference = glm::abs(glm::ivec4(large.pixels[i]) - glm::ivec4(enlarged.pixels[i]));
        worst = std::max({worst, difference.r, difference.g, difference.b});
    }
    // The rasteriser takes a gradient's samples half a pixel off, which enlarged shifts it a little.
    EXPECT_LE(worst, 16);

    Atlas atlas;
    const float scale = 180.0f / 32;
    EXPECT_NEAR(atlas.SpriteRegion(*soft, scale).uv.Size().x / atlas.SpriteRegion(*sharp, scale).uv.Size().x, 1 / scale,
                0.05f);
}

TEST_F(DrawingTest, OfAWideMeshOnlyTheSectionsInSightAreDrawn) {
    // Scattered, so that the spheres are built in no order along the row.
    SceneObject& row = Build(R"({"components": {"MeshRenderer": {"castShadows": false, "material": {"unlit": true},
        "mesh": {"parts": [{"sphere": 0.5, "sides": 12, "color": "#ff0000", "scatter": {"count": 400, "area": [800, 0, 0]}},
                           {"box": [2, 2, 2], "color": "#00ff00", "position": [0, 2, 0]}]}}}})");
    const Mesh& mesh = *row.Get<MeshRenderer>()->SharedMesh();
    ASSERT_GT(mesh.Sections(0).size(), 8u);

    Graphics::Capture();
    EXPECT_LT(Graphics::LastFrame().triangles, mesh.TriangleCount() / 4);
    EXPECT_EQ(SeenAt({0, 2, 0}), Green) << "a part in sight is still drawn";
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);

    camera.Object().SetPosition({0, 8, -900});
    Graphics::Capture();
    EXPECT_EQ(Graphics::LastFrame().triangles, mesh.TriangleCount()) << "from afar all of it is in sight";
}

TEST_F(DrawingTest, BlocksWithMaterialsOfTheirOwnAndEffectsStillShareDrawCalls) {
    MeshRenderer& first = Cube({}, Vec3(1), R"({"pattern": "wood"})");
    for (int i = 1; i < 300; ++i) {
        SceneObject& copy = *Scene::Instantiate(&first.Object(), {i % 20 - 10, i / 20 - 5, 0}, {});
        copy.Get<MeshRenderer>()->OwnMaterial().color = {static_cast<float>(i) / 300, 0, 0};
    }
    for (int i = 0; i < 30; ++i) {
        Build(Concat(R"({"components": {"WorldText": {"text": "50"}, "ParticleSystem": {"rate": 99, "additive": )",
                     i % 2, "}}}"));
    }
    Run(0.1f);
    Graphics::Capture();

    EXPECT_EQ(Graphics::LastFrame().drawCalls, 3) << "one for shadows, one for blocks and one for effects";
    EXPECT_EQ(first.SharedMaterial()->color, Color::White());
}

}  // namespace
}  // namespace pelto
