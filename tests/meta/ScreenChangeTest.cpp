#include "core/Consts.h"
#include "core/data/info/DataGameInfo.h"
#include "level/file/DataInfoLevel.h"
#include "level/loading/LevelDeserializer.h"
#include "meta/common/LoadingSceneTransition.h"
#include "meta/common/SimpleDialog.h"
#include "meta/screens/ScreenManager.h"
#include "meta/screens/ScreenState.h"
#include "meta/screens/TopUIController.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "tests/support/BattleTest.h"
#include "tests/support/GameTest.h"

namespace pelto {
namespace {

using ScreenChangeTest = GameTest;
using BattleLoadTest = BattleTest;

TEST_F(ScreenChangeTest, ChangeGoesByTheLoadingScreenAndIgnoresASecondRequest) {
    LoadingSceneTransition::LoadSceneWithTransition("WelcomeScreen");
    Run();
    EXPECT_EQ(Scene::Name(), "LoadingScene");
    LoadingSceneTransition::LoadSceneWithTransition("CastleStage");
    Run(1);
    EXPECT_EQ(Scene::Name(), "WelcomeScreen");

    LoadingSceneTransition::LoadSceneWithTransition("CastleStage");
    Run(1);
    EXPECT_EQ(Scene::Name(), "CastleStage");
}

// Building a landscape's large meshes and uploading them took several frames' time, so the frame that brought the
// battle in stood still.
TEST_F(BattleLoadTest, TheLoadingScreenBuildsAndUploadsTheLandscapeBeforeTheBattleComesIn) {
    // The map lets go of the meshes of a landscape that it has been shown.
    Play("skip-tutorials\nlevel Level_2\nscene LS");
    const Template landscape =
        LevelDeserializer::OpeningBackground(Engine::GameInfo().levels.GetItem("Level_2")->levelData);
    ASSERT_TRUE(landscape);
    std::vector<const Mesh*> meshes;
    for (const MeshRenderer* renderer : landscape->FindAll<MeshRenderer>(Search::All)) {
        if (renderer->SharedMesh()) {
            meshes.push_back(renderer->SharedMesh().get());
        }
    }
    const auto unbuilt = [&] { return std::ranges::count_if(meshes, &Mesh::IsForgotten); };
    ASSERT_GE(unbuilt(), 2);

    Engine::SetTargetLevelName("Level_2");
    LoadingSceneTransition::LoadSceneWithTransition(Consts::LevelScene);
    for (int frame = 0; frame < 60 && Scene::Name() != Consts::LevelScene; ++frame) {
        const auto before = unbuilt();
        runner.Step();
        if (Scene::Name() == Consts::LevelScene) {
            EXPECT_EQ(before, 0) << "the frame that brings the battle in builds none of them";
            EXPECT_TRUE(std::ranges::all_of(meshes, [](const Mesh* mesh) { return Graphics::IsUploaded(*mesh); }))
                << "nor does its drawing upload them";
        } else {
            EXPECT_LE(before - unbuilt(), 1) << "a frame of the loading screen builds one at most";
        }
        Graphics::Capture();
    }
    EXPECT_EQ(Scene::Name(), Consts::LevelScene);
    EXPECT_EQ(unbuilt(), 0);
}

// On a quick machine the step from the title to the map held one long frame and then a second of slow ones, which the
// automatic quality took for a slow machine: the rest of the game went without cast shadows.
TEST_F(BattleLoadTest, TheStallOfTheStepFromTheTitleToTheMapLeavesTheQualityAsItWas) {
    constexpr float Refresh = 1.0f / 60;
    constexpr int SlowFrames = 20;
    int loads = Scene::Loads();
    int stallFrame = -1;
    // Each frame tells the quality how long the one before took, as the window does once it has shown it.
    runner.AddFrameHook([&] {
        if (std::exchange(loads, Scene::Loads()) != Scene::Loads()) {
            stallFrame = 0;
        }
        const bool stalling = stallFrame >= 0 && stallFrame <= SlowFrames;
        const float cost = !stalling ? Refresh : stallFrame == 0 ? 0.25f : 0.05f;
        Quality::NoteFrame({.cost = cost, .seconds = cost});
        stallFrame = stalling ? stallFrame + 1 : -1;
    });
    Play("skip-tutorials\npress Start\nuntil controls == Options\nwait 3");
    EXPECT_EQ(Quality::DrawnLevel(), Quality::Highest);

    // The same frames on a screen that has settled are those of a slow machine.
    stallFrame = 0;
    Play("wait 2");
    EXPECT_LT(Quality::DrawnLevel(), Quality::Highest);
}

TEST_F(ScreenChangeTest, DialogRunsOnlyItsLatestActionAndMayBeShownAgainByIt) {
    SimpleDialog& dialog = *Scene::Instantiate<SimpleDialog>(Template::Named("SimpleDialog"));
    dialog.Show("First", "", "OK", {dialog, [] { ADD_FAILURE(); }});
    dialog.CloseHandler();
    dialog.Show("Second", "", "OK", {dialog, [&] { dialog.Show("Third", "", "OK"); }});
    dialog.OKHandler();
    EXPECT_TRUE(dialog.Object().IsActive());
    EXPECT_EQ(dialog.titleText->Text(), "Third");
    dialog.OKHandler();
    EXPECT_FALSE(dialog.Object().IsActive());
}

TEST_F(ScreenChangeTest, PopupsRetraceTheirWayAndSharedObjectsStay) {
    SceneObject& root = Build(R"({"components": {"ScreenManager": {}}, "children": [
        {"name": "Bar", "active": false}, {"name": "Page", "active": false},
        {"name": "Home", "components": {"ScreenState": {"gameObjects": ["../Bar", "../Page"]}}},
        {"name": "Shop", "components": {"ScreenState": {"gameObjects": ["../Bar"], "isPopup": true}}},
        {"name": "Offer", "components": {"ScreenState": {"isPopup": true}}}]})");
    ScreenManager& screens = *root.Get<ScreenManager>();
    for (const char* name : {"Home", "Shop", "Offer"}) {
        screens.ShowStateWithName(name);
    }
    screens.ShowPreviousState();
    EXPECT_TRUE(root.At("Bar")->IsActive());
    EXPECT_FALSE(root.At("Page")->IsActive());
    screens.ShowPreviousState();
    EXPECT_EQ(screens.currentState->Name(), "Home");
    EXPECT_TRUE(screens.previousStates.empty());
}

TEST_F(ScreenChangeTest, OldStateStaysUntilTheCameraHasArrived) {
    const SceneObject& camera = Build(R"({"components": {"Camera": {}, "CameraTweener": {}}})");
    SceneObject& root = Build(R"({"components": {"TopUIController": {"state": "WelcomeScreen", "stateData": [
        {"state": "WelcomeScreen", "go": "Title"}, {"state": "LS", "go": "Map"}]}}, "children": [
        {"name": "Title", "children": [{"name": "SceneCameraParams"}]},
        {"name": "Map", "active": false, "children": [{"name": "SceneCameraParams", "position": [9, 0, 0]}]}]})");
    root.Get<TopUIController>()->ShowLS();
    Run(0.5f);
    EXPECT_TRUE(root.At("Title")->IsActive());
    Run(0.6f);
    EXPECT_FALSE(root.At("Title")->IsActive());
    EXPECT_TRUE(root.At("Map")->IsActive());
    EXPECT_EQ(camera.Position().x, 9);
}

}  // namespace
}  // namespace pelto
