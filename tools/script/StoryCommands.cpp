/*
 * Lets scripts check what the story shows, by looking up the overlay and the bubble afresh at each
 * reading. When there is nothing to read the text is "none" and not a failure, so a script can
 * wait for one to appear or go.
 */
#include "tools/script/StoryCommands.h"

#include "battle_ui/tutorials/TutorialOverlay.h"
#include "castle/units/UnitSpeechBubble.h"
#include "core/Engine.h"
#include "platform/render/SpriteRenderer.h"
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

/// Where the balloon hangs from its tip: "above" or "below", and how far it leans, in canvas units.
std::string Balloon() {
    const auto* bubble = Engine::EffectParent() ? Engine::EffectParent()->Find<UnitSpeechBubble>() : nullptr;
    if (!bubble || !bubble->balloon) {
        return "none";
    }
    const Vec3 place = bubble->balloon->Object().LocalPosition();
    // The sideways place is rounded to a whole number and y = 0 counts as above: x = -12.4 with y
    // = -30 gives "below -12".
    return Concat(place.y < 0 ? "below " : "above ", static_cast<int>(std::round(place.x)));
}

}  // namespace

void AddStoryState(ScriptRunner& runner) {
    runner.AddState("story", Engine::StoryActive);
    runner.AddState("speech", Speech);
    runner.AddState("balloon", Balloon);
    runner.AddState("tutorial", TutorialStatus);
}

}  // namespace pelto
