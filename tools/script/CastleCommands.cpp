/*
 * Gives scripts commands to show a castle on its own and to set off a blast in it, and values that
 * tell how the castle is holding up. Most of the values concern whether it stands still: how far
 * blocks have strayed, which one strayed farthest and whether motion has settled. They are read
 * afresh at each request and fall back to an empty value where there is no castle.
 */
#include "tools/script/CastleCommands.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/ground/SceneVelocity.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "level/birds/BGBird.h"
#include "level/sublevels/SublevelManager.h"
#include "tools/script/BattleCommands.h"
#include "tools/script/CastleStage.h"

namespace pelto {

namespace {

constexpr float BlastDamage = 8;
constexpr float BlastForce = 4000;

Sublevel::Stray FarthestStray(const std::function<bool(const CastleBlock&)>& exempt) {
    // While the level is still being built up, blocks are not yet where they belong, so no stray
    // is reported then.
    return CurrentSublevel() && !Engine::levelBuildUpActive ? CurrentSublevel()->FarthestStray(exempt)
                                                            : Sublevel::Stray();
}

std::string Drifter() {
    // Leaves out driven blocks, as `drift_but_mills` does, so the name belongs to that distance
    // and not to `drift`. A block at 12.4, 3.6 reads "at 12,4"; without a stray the text is empty.
    const CastleBlock* block = FarthestStray(CastleStage::IsDriven).block;
    return block ? Concat(block->Name(), " at ", RoundToInt(block->Position().x), ",", RoundToInt(block->Position().y))
                 : "";
}

void ShowCastle(const ScriptRunner& runner, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    // Counts from 0, and the first castle is shown when no number is given.
    const int castle = static_cast<int>(arguments.Number(1, 0));
    const bool isFile = name.ends_with(".json") || name.ends_with(".castle");
    // A name ending in .json or .castle is read as a file, and a .castle source is compiled on the
    // way; anything else is looked up as a level's name.
    if (!(isFile ? CastleStage::ShowText(ReadLevelFile(runner.InputPath(name)), castle)
                 : CastleStage::Show(name, castle))) {
        throw ScriptFailure("there is no such castle");
    }
}

void Blast(const Arguments& arguments) {
    if (!CurrentSublevel()) {
        throw ScriptFailure("there is no castle");
    }
    // Set before the explosion, so that whatever asks during it finds that a shot has been made.
    Engine::shotsBeenMade = true;
    // Measured from the castle's own position: `blast 3 5` goes off 3 units along x and 5 up from
    // it.
    const Vec3 centre = CurrentSublevel()->Position() + Vec3(arguments.Number(0), arguments.Number(1), 0);
    // The 8 is the default for the script's third number and is separate from `BlastDamage`, which
    // happens to be equal; changing one leaves the other alone.
    PhysicsUtils::EmulateExplosion(centre, arguments.Number(2, 8), BlastDamage, BlastForce,
                                   LayerMask::Of({Consts::CastleLayerID, Consts::ChunkLayerId}), nullptr, true);
}

}  // namespace

void AddCastleCommands(ScriptRunner& runner) {
    runner.AddCommand("castle", [&runner](const Arguments& arguments) { ShowCastle(runner, arguments); });
    runner.AddCommand("blast", Blast);
    runner.AddState("level", [] { return Engine::Level() ? Engine::Level()->Info().name : ""; });
    // 0 means the first castle as well as no castle at all; `units` cannot tell the two apart
    // either once the defenders are gone.
    runner.AddState("sublevel",
                    [] { return Engine::sublevelManager ? Engine::sublevelManager->CurrentSublevelIndex() : 0; });
    runner.AddState("units", [] { return CurrentSublevel() ? CurrentSublevel()->LivingUnitCount() : 0; });
    runner.AddState("destruction", [] { return Engine::Level() ? Engine::Level()->Stats().DestructionRate() : 0.0f; });
    // All three must hold: without a velocity tracker, or while the engine is still stabilizing,
    // the castle does not count as steady.
    runner.AddState("steady",
                    [] { return Engine::sceneVelocity && Engine::sceneVelocity->IsSteady() && !Engine::stabilizing; });
    // The empty function exempts no block, so mills and other driven parts count here.
    runner.AddState("drift", [] { return FarthestStray({}).distance; });
    runner.AddState("drift_but_mills", [] { return FarthestStray(CastleStage::IsDriven).distance; });
    runner.AddState("drifter", Drifter);
    runner.AddState("chunks", [] { return CastleBlock::CurrentChunkCount(); });
    runner.AddState("birds", [] {
        return CurrentSublevel() ? static_cast<int>(CurrentSublevel()->Object().FindAll<BGBird>().size()) : 0;
    });
}

}  // namespace pelto
