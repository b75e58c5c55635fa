#include "weapons/effects/FloatingLabels.h"

#include <array>
#include <vector>

#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/render/WorldText.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr int UpAxis = 1;
constexpr float LabelDepth = 1;
constexpr float TinyScale = 0.01f;
constexpr float Hop = 0.5f;  ///< Units that a label rises as it appears.
constexpr float ShrinkSeconds = 0.25f;

constexpr float ScoreGrowSeconds = 0.12f;
constexpr float ScoreHopSeconds = 0.2f;
constexpr float ScoreHoldSeconds = 0.25f;
constexpr int BigScore = 1000;
constexpr int BigScoreOrder = 5;

constexpr float ComicHopSeconds = 0.25f;
constexpr float ComicHoldSeconds = 0.5f;
constexpr std::array ComicWords = {"Wham!", "Bang!", "Crush!", "Pow!"};
constexpr std::array ComicColors = {"#2DFF5AF0", "#FF2D2DF0", "#FF2D9AF0", "#FF8400F0"};

/// A longer number takes more room, so the scale steps back where a digit is gained.
float ScoreScale(float score) {
    if (score < 1000) {
        return Lerp(1.4f, 1.8f, score / 1000);
    }
    if (score < 2000) {
        return Lerp(1.6f, 1.75f, InverseLerp(1000, 2000, score));
    }
    return score <= 4000 ? Lerp(1.65f, 1.8f, InverseLerp(2000, 4000, score)) : 2;
}

/// A score label on screen, and half the room that it takes once grown.
struct ShownScore {
    Ref<SceneObject> label;
    Vec2 half;
};

std::vector<ShownScore> shownScores;

/// Lifts a label's starting point above the numbers already showing there, so that no two run together.
Vec3 ClearPlace(const SceneObject& label, Vec3 point, const Vec2& half) {
    std::erase_if(shownScores, [&](const ShownScore& shown) {
        return !shown.label || !shown.label->IsActive() || shown.label.Get() == &label;
    });
    constexpr float Gap = 0.05f;  ///< Between two numbers, and more than rounding could take away.
    // The point only rises, past a label at each move, so as many passes as there are labels see it clear of them all.
    for (std::size_t pass = 0; pass <= shownScores.size(); ++pass) {
        bool moved = false;
        for (const ShownScore& shown : shownScores) {
            const Vec3 at = shown.label->Position();
            if (std::abs(at.x - point.x) < shown.half.x + half.x && std::abs(at.y - point.y) < shown.half.y + half.y) {
                point.y = at.y + shown.half.y + half.y + Gap;
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    return point;
}

void ShrinkAway(SceneObject& label, float delay) {
    Tween::Scale(label, Vec3(TinyScale), ShrinkSeconds).SetDelay(delay).OnComplete(label, [&label] {
        EffectFactory::Destroy(&label);
    });
}

}  // namespace

void FloatingLabels::PlayScore(SceneObject& label, int score, const Vec3& point) {
    WorldText& text = *label.Find<WorldText>();
    text.SetText(std::to_string(score));
    text.sortingLayer = SortingLayer::Message;
    text.sortingOrder = score < BigScore ? 0 : BigScoreOrder;
    const float scale = ScoreScale(static_cast<float>(score));
    const Vec2 half = (text.TextSize() / 2.0f + text.outline * text.size) * scale;
    const Vec3 start = ClearPlace(label, {point.x, point.y, LabelDepth}, half);
    label.SetPosition(start);
    label.SetLocalScale(TinyScale);
    shownScores.push_back({label, half});

    Tween::Scale(label, Vec3(scale), ScoreGrowSeconds);
    Tween::MoveAxis(label, UpAxis, start.y + Hop, ScoreHopSeconds).OnComplete(label, [&label, start] {
        constexpr float Seconds = ScoreHoldSeconds + ShrinkSeconds;
        const float speed = CosmeticRandom::Chance(0.5f) ? 3 : 4;
        Tween::MoveAxis(label, UpAxis, start.y + Seconds * speed, Seconds);
        ShrinkAway(label, ScoreHoldSeconds);
    });
}

void FloatingLabels::PlayComicWord(SceneObject& label, const Vec3& point) {
    WorldText& text = *label.Find<WorldText>();
    text.SetText(CosmeticRandom::Pick(ComicWords));
    text.color = *Color::Parse(CosmeticRandom::Pick(ComicColors));
    label.SetPosition({point.x, point.y, LabelDepth});
    label.SetLocalScale(CosmeticRandom::Range(0.9f, 1.4f));

    Tween::MoveAxis(label, UpAxis, point.y + Hop, ComicHopSeconds).SetEase(Ease::OutBounce).OnComplete(label, [&label] {
        ShrinkAway(label, ComicHoldSeconds);
    });
}

}  // namespace pelto
