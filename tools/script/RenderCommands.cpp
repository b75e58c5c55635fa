/*
 * Adds the commands that draw, resize and save pictures to a runner's table, with a counter for
 * checking how much a frame draws.
 */
#include "tools/script/RenderCommands.h"

#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {

void AddRenderCommands(ScriptRunner& runner) {
    runner.AddCommand("screenshot", [](const Arguments& arguments) { Graphics::SaveScreenshot(arguments.Word(0)); });
    runner.AddCommand("draw", [](const Arguments&) { Graphics::Capture(); });
    runner.AddCommand("quality",
                      [](const Arguments& arguments) { Quality::SetLevel(RoundToInt(arguments.Number(0))); });
    // As a player drags a window's edge.
    runner.AddCommand("resize", [&runner](const Arguments& arguments) {
        const std::string size = arguments.Word(0);
        // "1024x768" gives `by` 4, so the parts are "1024" and "768". Without an x, or with a part
        // that `std::stoi` refuses, a side stays 0 and the check below fails the line.
        const std::size_t by = size.find('x');
        int width = 0;
        int height = 0;
        try {
            width = by == std::string::npos ? 0 : std::stoi(size.substr(0, by));
            height = by == std::string::npos ? 0 : std::stoi(size.substr(by + 1));
        } catch (const std::exception&) {
        }
        if (width <= 0 || height <= 0) {
            throw ScriptFailure(size + " is no size, such as 1024x768");
        }
        // Neither branch changes the runner's options, so the next `StartGame` sets the size from
        // those again.
        if (runner.Settings().window) {
            Window::Resize({width, height});
        } else {
            Screen::SetSize(width, height);
        }
    });
    runner.AddState("draw_calls", [] { return Graphics::LastFrame().drawCalls; });
}

}  // namespace pelto
