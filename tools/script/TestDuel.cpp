/*
 * Stages a match between the running battle and its recording. `Play` is a routine spread over
 * many frames: it introduces the rivals, has `BeginPlayback` build the opponent's castles and
 * start the score bar, follows the playback to its end and then calls `ShowResult`. It ends early
 * without a battle or when the sublevels cannot be loaded.
 */
#include "tools/script/TestDuel.h"

#include "battle/flow/GameController.h"
#include "battle/recordings/OpponentPlayback.h"
#include "battle_ui/duel/LevelStartPVPUI.h"
#include "battle_ui/duel/LevelStatsPVPUI.h"
#include "battle_ui/duel/OpponentScoreBar.h"
#include "battle_ui/hud/PlayerRibbonUI.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataPVPOpponentRecording.h"
#include "level/Level.h"
#include "level/loading/LevelDeserializer.h"

namespace pelto {
namespace {

constexpr float IntroductionSeconds = 2;
constexpr float AftermathSeconds = 3;

}  // namespace

void TestDuel::Describe(Fields& fields) {
    fields("start", start);
    fields("bar", bar);
    fields("result", result);
}

Routine TestDuel::Play() {
    if (!Engine::gameController) {
        Log::Error("A duel needs a battle");
        co_return;
    }
    Engine::SetPVPMode(true);
    Engine::SetTargetLevelName(Engine::Level()->Info().name);
    start->Init();
    co_await RealSeconds(IntroductionSeconds);
    start->Object().SetActive(false);
    // Two seconds have passed since the first check, so the battle is looked for again before it
    // is used.
    if (!Engine::gameController || !BeginPlayback()) {
        co_return;
    }
    while (!Get<OpponentPlayback>()->IsPlayedOut()) {
        co_await NextFrame();
        bar->UpdateScore();
    }
    co_await Seconds(AftermathSeconds);
    // The recording is likewise checked again after the wait, since the result needs the
    // opponent's name from it.
    if (Engine::PVPRecording) {
        ShowResult();
    }
}

bool TestDuel::BeginPlayback() {
    SceneObject& stage = *Engine::gameController->Object().Parent()->At(Consts::OpponentLevels);
    stage.SetActive(true);
    LevelDeserializer& deserializer = LevelDeserializer::Shared();
    // Castles are built around the world's origin.
    const Vec3 place = stage.Position();
    // The stage stands at the origin while the castles are loaded into it, then goes back to its
    // own place and takes them along.
    stage.SetPosition(Vec3(0));
    deserializer.LoadLevel(*Engine::Level(), &stage, {}, true);
    stage.SetPosition(place);
    OpponentPlayback& playback = *Get<OpponentPlayback>();
    // Uses the sublevels of the load just made, so it has to follow `LoadLevel`. On failure the
    // stage is destroyed and `Play` stops.
    if (!playback.LoadSublevels(deserializer.Sublevels())) {
        stage.Destroy();
        return false;
    }
    Engine::opponentPlayback = playback;
    playback.SetTotalScore(Engine::PVPRecording->recording->score);
    bar->Object().SetActive(true);
    bar->SetNextFreeBoostScore(playback.TotalScore());
    bar->SetUsername(Engine::PVPRecording->opponent.name);
    bar->Init();
    return true;
}

void TestDuel::ShowResult() {
    const int mine = Engine::Level()->Stats().score;
    const int theirs = Get<OpponentPlayback>()->Score();
    result->Object().SetActive(true);
    result->youRibbon->SetInfo(Engine::GameState().player.name, mine);
    // Both comparisons are strict, so equal scores crown neither ribbon and the draw is shown
    // below.
    result->youRibbon->ShowWinner(mine > theirs);
    result->opponentRibbon->SetInfo(Engine::PVPRecording->opponent.name, theirs);
    result->opponentRibbon->ShowWinner(theirs > mine);
    if (mine == theirs) {
        result->ShowDraw();
    }
}

}  // namespace pelto
