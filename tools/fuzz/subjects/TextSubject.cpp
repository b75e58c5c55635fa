/*
 * Puts each damaged text into every label of one scene and checks that the layout stays within
 * reason. The scene is loaded for the first input and reused for the rest, so an input costs
 * little more than its layout. Some inputs are drawn as well.
 */
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"
#include "tools/fuzz/Subject.h"
#include "tools/script/ScriptRunner.h"

namespace pelto::fuzz {
namespace {

/// Drawing costs far more than laying out, so only texts whose length this divides are drawn.
constexpr std::size_t DrawnLengths = 8;

std::vector<std::string> Samples() {
    return {"Crush <color=red>all defenders</color> to win 1,250<sprite=0> and <size=60%>x</size>3<sprite=2>.",
            "<size=28>Grüße,\n<color=#ffb900fb>Sir <size=150%>Ægir</size></color> → 城</size>", "x"};
}

// Broken halves of tags, and values at or past a limit: 2147483648 is one more than a signed
// 32-bit integer holds.
std::vector<std::string> Words() {
    return {"<",
            ">",
            "=",
            "%",
            "</size>",
            "</color>",
            "<size=",
            "<color=",
            "<sprite=",
            "<size=0>",
            "<size=-5>",
            "<size=1e38>",
            "<size=nan>",
            "<size=inf%>",
            "<size=900%>",
            "<size=1e-9%>",
            "<size=400>",
            "<color=#12>",
            "<color=>",
            "<sprite=-1>",
            "<sprite=3>",
            "<sprite=2147483648>",
            "\xf4\x90\x80\x80",
            "\xed\xa0\x80",
            "\xc0\x80",
            "\r\t",
            "WWWWWWWW"};
}

/// The labels of a scene that stays up from one input to the next: wrapped, squeezed, outlined and unbounded.
std::vector<Label*> Labels() {
    // Built on the first call and kept until the program ends, which also keeps the labels that
    // are handed out alive.
    static const auto runner = [] {
        auto runner = std::make_unique<ScriptRunner>(ScriptRunner::Options{.width = 320, .height = 180});
        runner->Execute("scene " PELTO_TEST_FILES "/scenes/Panel.json");
        return runner;
    }();
    return Scene::Roots().front()->FindAll<Label>();
}

void Play(const std::string& input, const std::filesystem::path&) {
    // The result is dropped: the call is there to run the tag remover over the input.
    WithoutTags(input);
    for (Label* label : Labels()) {
        label->SetText(input);
        const Vec2 size = label->TextSize();
        // The sum is not finite if either side is infinite or not a number, so one test covers
        // both. A character takes at least one byte, so there can be no more of them than bytes:
        // "Grüße" is 5 characters in 7 bytes.
        if (!std::isfinite(size.x + size.y) || label->CharacterCount() > std::ssize(input)) {
            throw ScriptFailure(Concat(label->CharacterCount(), " characters take up ", size.x, " by ", size.y));
        }
    }
    // A text of 16 bytes is drawn and one of 17 is not. As the length alone decides, a replay
    // draws whenever the search did.
    if (input.size() % DrawnLengths == 0) {
        Graphics::Capture();
    }
}

}  // namespace

Subject TextSubject() {
    return {"text", Samples, Words, Play};
}

}  // namespace pelto::fuzz
