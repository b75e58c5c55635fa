/*
 * Registers the game's command groups with one runner, which then offers all their commands and
 * state keys to scripts. A new group needs its own call here, placed where its keys should be
 * printed.
 */
#include "tools/script/Commands.h"

#include "tools/script/BattleCommands.h"
#include "tools/script/CastleCommands.h"
#include "tools/script/InputCommands.h"
#include "tools/script/JourneyCommands.h"
#include "tools/script/PlayerCommands.h"
#include "tools/script/RenderCommands.h"
#include "tools/script/SoundCommands.h"
#include "tools/script/StoryCommands.h"

namespace pelto {

void AddGameCommands(ScriptRunner& runner) {
    // In the order in which `state` prints their keys.
    AddCastleCommands(runner);
    AddBattleCommands(runner);
    AddStoryState(runner);
    AddPlayerCommands(runner);
    AddInputCommands(runner);
    AddJourneyCommands(runner);
    AddRenderCommands(runner);
    AddSoundCommands(runner);
}

}  // namespace pelto
