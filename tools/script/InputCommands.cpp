/*
 * Turns script commands into touches and key presses, and checks the text on screen. Every gesture
 * ends up in Input and is followed by runner steps, since the game reacts only when frames are
 * played. Tap and Drag are the building blocks: named presses, random play and other command
 * groups go through them, all with one and the same finger.
 */
#include "tools/script/InputCommands.h"

#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "tools/script/TestMapInput.h"
#include "tools/script/TestPanel.h"

namespace pelto {
namespace {

constexpr int ScriptFinger = 0;
constexpr float LongestDrag = 600;  ///< Seconds.

/// From shares of the screen, counted from its top left.
Vec2 PixelAt(const Arguments& arguments, int first) {
    // Scripts count down from the top and pixels count up from the bottom, so y is flipped. On a
    // screen of 1000 by 500, the shares 0.25 and 0.1 become the pixel (250, 450).
    return Vec2(arguments.Number(first), 1 - arguments.Number(first + 1)) * Screen::Size();
}

/// True for the path's last names: "Panel/Close" is "Canvas/Panel/Close" but not "Canvas/OtherPanel/Close".
bool EndsWithNames(const std::string& path, const std::string& names) {
    // The slash in front of the path lets a complete path match itself as well.
    return ("/" + path).ends_with("/" + names);
}

void Pinch(ScriptRunner& runner, float factor) {
    if (factor <= 0) {
        throw ScriptFailure("a pinch needs a factor above 0");
    }
    Input::Pinch(factor, Screen::Size() * 0.5f);
    // The gesture is spread over several frames, and the next command must not begin in the middle
    // of it.
    runner.WaitUntil(Input::IsIdle);
}

void Back(ScriptRunner& runner) {
    Input::SetBackKey(true);
    runner.Step();
    Input::SetBackKey(false);
    runner.Step();
}

// Takes the first control whose name or path fits, so a name used twice needs more of its path.
// The tap goes to the control's pixel, as a finger would, instead of calling the control.
void Press(ScriptRunner& runner, const std::string& name) {
    const std::vector<Ui::Control> controls = Ui::Controls();
    const auto control = std::ranges::find_if(controls, [&](const Ui::Control& control) {
        return control.name == name || EndsWithNames(control.path, name);
    });
    if (control == controls.end()) {
        throw ScriptFailure(Concat("the control ", name, " is absent, covered or switched off"));
    }
    Tap(runner, control->pixel);
}

void MakeRandomMove(ScriptRunner& runner, RandomStream& random) {
    // Braces make the two draws happen from left to right. With parentheses the order would be up
    // to the compiler, and the same seed could play differently.
    const Vec2 here = Vec2{random.Value(), random.Value()} * Screen::Size();
    const Vec2 there = Vec2{random.Value(), random.Value()} * Screen::Size();
    const std::vector<Ui::Control> controls = Ui::Controls();
    // Of 100 moves about 35 tap a control, 42 tap anywhere, 16 drag, 4 pinch and 3 go back. With
    // no control on screen, the first share also becomes taps anywhere.
    const int percent = random.Range(0, 100);
    if (percent < 35 && !controls.empty()) {
        Tap(runner, controls[random.Range(0, static_cast<int>(controls.size()))].pixel);
    } else if (percent < 77) {
        Tap(runner, here);
    } else if (percent < 93) {
        Drag(runner, here, there, random.Range(0.05f, 0.5f));
    } else if (percent < 97) {
        Pinch(runner, random.Range(0.5f, 2.0f));
    } else {
        Back(runner);
    }
}

// The length is counted in frames played, including those that the moves themselves take, and the
// last move may run past the end. Pauses are a random share cubed: 0.5 gives 0.125 seconds. A move
// can make the game quit, so it is reopened before the next one.
void Monkey(ScriptRunner& runner, RandomStream& random, float seconds) {
    const int lastFrame = runner.FramesPlayed() + RoundToInt(seconds / ScriptRunner::FrameSeconds);
    while (runner.FramesPlayed() < lastFrame) {
        MakeRandomMove(runner, random);
        ReopenIfQuit(runner);
        // Mostly short pauses, which catch screens in the middle of their transitions.
        runner.Wait(std::pow(random.Value(), 3.0f));
    }
}

bool IsShown(const Label& label) {
    return label.IsRunning() && label.color.a > 0;
}

// Succeeds as soon as one visible label under a matching object has exactly this text, either
// plain, with line breaks read as spaces, or raw with its markup. Other visible texts are
// collected for the failure message.
void ExpectText(const std::string& name, const std::string& text) {
    std::string found;
    for (SceneObject* root : Scene::Roots()) {
        for (const SceneObject* object : root->Subtree()) {
            for (const Label* label :
                 EndsWithNames(object->Path(), name) ? object->FindAll<Label>() : std::vector<Label*>()) {
                const std::string plain(Trim(ReplaceAll(label->PlainText(), "\n", " ")));
                if (IsShown(*label) && (plain == text || label->Text() == text)) {
                    return;
                }
                found += IsShown(*label) ? Concat(" \"", plain, "\"") : "";
            }
        }
    }
    throw ScriptFailure(Concat(name, " shows", found.empty() ? " no text" : found));
}

Json ControlNames() {
    Json names = Json::Array();
    for (const Ui::Control& control : Ui::Controls()) {
        names.Push(control.name);
    }
    return names;
}

}  // namespace

// Press and lift each get a frame of their own, so the game sees the finger down before it is up.
void Tap(ScriptRunner& runner, const Vec2& pixel) {
    Input::Press(ScriptFinger, pixel);
    runner.Step();
    Input::Lift(ScriptFinger);
    runner.Step();
}

void Drag(ScriptRunner& runner, const Vec2& from, const Vec2& to, float seconds) {
    Input::Press(ScriptFinger, from);
    runner.Step();
    // At least one frame, so a drag of 0 seconds still arrives and the division below has no zero.
    // With 4 frames the finger stands at 0.25, 0.5, 0.75 and finally 1, exactly on the end point.
    const int frames = std::max(1, RoundToInt(std::min(seconds, LongestDrag) / ScriptRunner::FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(ScriptFinger, Lerp(from, to, static_cast<float>(frame) / frames));
        runner.Step();
    }
    Input::Lift(ScriptFinger);
    runner.Step();
}

bool ReopenIfQuit(ScriptRunner& runner) {
    if (!Runtime::IsQuitRequested()) {
        return false;
    }
    // As the game itself does on its way out, and then as a player coming back to it.
    Runtime::SetPaused(true);
    runner.StartGame();
    return true;
}

void AddInputCommands(ScriptRunner& runner) {
    ComponentTypes::Register<TestPanel>("TestPanel");
    ComponentTypes::Register<TestMapInput>("TestMapInput");
    runner.AddCommand("tap", [&](const Arguments& arguments) { Tap(runner, PixelAt(arguments, 0)); });
    runner.AddCommand("drag", [&](const Arguments& arguments) {
        Drag(runner, PixelAt(arguments, 0), PixelAt(arguments, 2), arguments.Number(4));
    });
    runner.AddCommand("pinch", [&](const Arguments& arguments) { Pinch(runner, arguments.Number(0)); });
    runner.AddCommand("back", [&](const Arguments&) { Back(runner); });
    runner.AddCommand("press", [&](const Arguments& arguments) { Press(runner, arguments.Rest(0)); });
    // The lambda owns its random stream and is mutable, so a second monkey command goes on with
    // new moves instead of repeating the first. The seed is read once, at registration.
    runner.AddCommand("monkey", [&, random = RandomStream(runner.Settings().seed)](const Arguments& arguments) mutable {
        Monkey(runner, random, arguments.Number(0));
    });
    runner.AddCommand("expect-text",
                      [](const Arguments& arguments) { ExpectText(arguments.Word(0), arguments.Rest(1)); });
    runner.AddState("controls", ControlNames);
}

}  // namespace pelto
