#include "tools/script/RenderCommands.h"

#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {

void AddRenderCommands(ScriptRunner& runner) {
    runner.AddCommand("screenshot", [](const Arguments& arguments) { Graphics::SaveScreenshot(arguments.Word(0)); });
    runner.AddCommand("draw", [](const Arguments&) { Graphics::Capture(); });
    runner.AddCommand("quality",
                      [](const Arguments& arguments) { Quality::SetLevel(RoundToInt(arguments.Number(0))); });
    runner.AddState("draw_calls", [] { return Graphics::LastFrame().drawCalls; });
}

}  // namespace pelto
