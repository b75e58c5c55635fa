#include "weapons/effects/FloatingLabels.h"

#include <array>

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
    label.SetPosition({point.x, point.y, LabelDepth});
    label.SetLocalScale(TinyScale);

    Tween::Scale(label, Vec3(ScoreScale(static_cast<float>(score))), ScoreGrowSeconds);
    Tween::MoveAxis(label, UpAxis, point.y + Hop, ScoreHopSeconds).OnComplete(label, [&label, point] {
        constexpr float Seconds = ScoreHoldSeconds + ShrinkSeconds;
        const float speed = CosmeticRandom::Chance(0.5f) ? 3 : 4;
        Tween::MoveAxis(label, UpAxis, point.y + Seconds * speed, Seconds);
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
