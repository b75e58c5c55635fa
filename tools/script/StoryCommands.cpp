#include "tools/script/StoryCommands.h"

#include "battle_ui/tutorials/TutorialOverlay.h"
#include "castle/units/UnitSpeechBubble.h"
#include "core/Engine.h"
#include "platform/render/WorldText.h"

namespace pelto {
namespace {

const char* TutorialStatus() {
    const auto* tutorial = Engine::workCanvas ? Engine::workCanvas->Find<TutorialOverlay>() : nullptr;
    return !tutorial ? "none" : tutorial->WaitsForTap() ? "tap" : "running";
}

std::string Speech() {
    const auto* bubble = Engine::EffectParent() ? Engine::EffectParent()->Find<UnitSpeechBubble>() : nullptr;
    return bubble ? bubble->textMesh->Text() : "none";
}

}  // namespace

void AddStoryState(ScriptRunner& runner) {
    runner.AddState("story", Engine::StoryActive);
    runner.AddState("speech", Speech);
    runner.AddState("tutorial", TutorialStatus);
}

}  // namespace pelto
