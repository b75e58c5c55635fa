/*
 * Shows a rank-up: the old rank swells, flips to the new one, and the new multipliers appear line
 * by line. Create takes the panel from the pool and hands the closing callback to Show;
 * CloseTapped returns the panel to the pool, runs that callback and then announces the closing.
 */
#include "battle_ui/results/LevelUpPanel.h"

#include "battle/rewards/PlayerXP.h"
#include "core/Engine.h"
#include "core/events/Events.h"
#include "core/events/GameEvents.h"
#include "core/interface/ImageHighlighter.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float FirstLineDelay = 0.5f;
constexpr float SwellSeconds = 0.4f;
constexpr float Swell = 1.4f;
constexpr float Shake = 0.5f;

}  // namespace

void LevelUpPanel::Describe(Fields& fields) {
    fields("rankStar", rankStar);
    fields("levelText", levelText);
    fields("scoreMultLabel", scoreMultLabel);
    fields("scoreMultText", scoreMultText);
    fields("goldMultLabel", goldMultLabel);
    fields("goldMultText", goldMultText);
    fields("rankHighlighter", rankHighlighter);
    fields("raysHighlighter", raysHighlighter);
    fields("textAppearDelay", textAppearDelay);
}

void LevelUpPanel::DescribeHandlers(Handlers& handlers) {
    handlers("CloseTapped", [this] { CloseTapped(); });
}

void LevelUpPanel::Create(Action on_close) {
    ObjectPool::CreateLocal(ResourceFactory::GetPrefab("LevelUp"), Engine::workCanvas)
        ->Get<LevelUpPanel>()
        ->Show(std::move(on_close));
    // Cleared once the panel is up, so the same rank-up is no longer marked as waiting.
    PlayerXP::SetLevelUpPending(false);
}

void LevelUpPanel::Show(Action on_close) {
    _on_close = std::move(on_close);
    Object().SetActive(true);
    const int rank = PlayerXP::GetPlayerLevel();
    levelText->SetText(std::to_string(rank));
    const PlayerXP::XPLevel* previous = nullptr;
    // The call also fills in previous. If it stays null there is no gain to work out, and the
    // panel stops at showing the rank.
    const PlayerXP::XPLevel& current = PlayerXP::GetXPLevelParams(previous);
    if (!previous) {
        return;
    }
    WriteMultiplier(*scoreMultText, current.scoreMult, previous->scoreMult);
    WriteMultiplier(*goldMultText, current.goldMult, previous->goldMult);
    HideTexts();
    Tween::Scale(levelText->Object(), Vec3(Swell), SwellSeconds);
    // Shrinking starts when the swell ends at 0.4 s and takes 0.2 s, so a rank of 4 turns into 5
    // at about 0.6 s, together with the blink and the shake.
    Tween::Scale(levelText->Object(), Vec3(1), SwellSeconds / 2).SetDelay(SwellSeconds).OnComplete(this, [this, rank] {
        rankHighlighter->Blink();
        levelText->SetText(std::to_string(rank + 1));
        Engine::ShakeCamera(Shake);
    });
    // With a textAppearDelay of 0.3 the score line appears after 0.8 s and the gold line after 1.1
    // s.
    ShowAfterDelay(scoreMultText->Object(), textAppearDelay + FirstLineDelay);
    ShowAfterDelay(goldMultText->Object(), 2 * textAppearDelay + FirstLineDelay);
    raysHighlighter->Blink();
}

void LevelUpPanel::CloseTapped() {
    ObjectPool::Destroy(&Object());
    std::exchange(_on_close, {})();
    GameEvents::Dispatch<Events::LevelUpClosed>();
}

void LevelUpPanel::WriteMultiplier(Label& label, float now, float before) {
    // The gain is rounded to four decimals, as a float difference such as 1.2 - 1.1 would
    // otherwise carry noise like 0.10000002.
    label.SetText(
        Concat("<size=34>x</size>", now, " <color=green>(+", std::round((now - before) * 1e4f) / 1e4f, ")</color>"));
}

void LevelUpPanel::HideTexts() {
    scoreMultText->Object().SetActive(false);
    goldMultText->Object().SetActive(false);
}

void LevelUpPanel::ShowAfterDelay(SceneObject& object, float delay) {
    // Holds a Ref and tests it, because the object may be gone by the time the delay ends.
    CallAfter("Line", delay, [target = Ref(&object)] {
        if (target) {
            target->SetActive(true);
        }
    });
}

}  // namespace pelto
