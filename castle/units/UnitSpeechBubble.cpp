#include "castle/units/UnitSpeechBubble.h"

#include "platform/animation/Ease.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "weapons/effects/EffectModifier.h"

namespace pelto {
namespace {

constexpr float TipShare = 0.26f;  ///< Of the way from the speaker's middle up to the bubble's object.
constexpr float PopSeconds = 0.25f;
constexpr float PopFromScale = 0.3f;
constexpr float ScreenMargin = 8;  ///< Canvas units.
constexpr float CornerWidth = 52;  ///< Canvas units at each end of the balloon where the tail does not fit.

}  // namespace

void UnitSpeechBubble::Describe(Fields& fields) {
    fields("textMesh", textMesh);
    fields("effect", effect);
    fields("balloon", balloon);
    fields("padding", padding);
    fields("tailLength", tailLength);
    fields("tail", tail);
}

void UnitSpeechBubble::ShowText(const std::string& text, float delay) {
    if (textMesh) {
        textMesh->SetText(text);
    }
    if (effect) {
        effect->delay = delay;
        effect->Reset();
    }
    _shown_at = Clock::Now();
    Object().SetActive(true);
}

void UnitSpeechBubble::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!balloon || !camera) {
        return;
    }
    balloon->size = glm::max(textMesh->TextSize() + 2.0f * padding, Vec2(2 * CornerWidth, 0));
    SceneObject& tip = *balloon->Object().Parent();
    // Pushed down from the top of the screen, a balloon above would sit on the speaker's face.
    const bool below = !Fits(*camera, false) && Fits(*camera, true);
    PointAtSpeaker(tip, *camera, below);
    KeepOnScreen(tip, *camera, below);
    const float popped = Eased(Ease::OutBack, Clamp01((Clock::Now() - _shown_at) / PopSeconds));
    tip.SetLocalScale(tip.LocalScale() * Lerp(PopFromScale, 1.0f, popped));
}

Vec3 UnitSpeechBubble::TipPosition(bool below) const {
    const Vec3 speaker = Position() - effect->relativeDistance;
    return speaker + effect->relativeDistance * (below ? -TipShare : TipShare);
}

void UnitSpeechBubble::PointAtSpeaker(SceneObject& tip, const Camera& camera, bool below) const {
    tip.SetPose(TipPosition(below), camera.Rotation());
    tip.SetLocalScale(camera.ViewSizeAt(camera.WorldToViewport(tip.Position()).z).y / Canvas::Size().y);
}

bool UnitSpeechBubble::Fits(const Camera& camera, bool below) const {
    const float screenHeight = Canvas::Size().y / Object().WorldScale().x;
    const float at = camera.WorldToViewport(TipPosition(below)).y * screenHeight;
    const float reach = tailLength + balloon->size.y + ScreenMargin;
    return below ? at - reach >= 0 : at + reach <= screenHeight;
}

void UnitSpeechBubble::KeepOnScreen(SceneObject& tip, const Camera& camera, bool below) const {
    const Vec2 half = balloon->size / 2.0f;
    const Vec2 screen = Canvas::Size() / Object().WorldScale().x;
    const Vec2 at = Vec2(camera.WorldToViewport(tip.Position())) * screen;

    const float inside = std::min(std::max(at.x, half.x + ScreenMargin), screen.x - half.x - ScreenMargin);
    const float lean = std::clamp(inside - at.x, CornerWidth - half.x, half.x - CornerWidth);
    const float side = below ? -1 : 1;
    balloon->Object().SetLocalPosition({lean, side * (tailLength + half.y), 0});
    if (tail) {
        const Vec3 rest = tail->LocalPosition();
        tail->SetLocalPosition({rest.x, side * std::abs(rest.y), rest.z});
        tail->SetLocalScale({1, side, 1});
    }
    if (!below) {
        const float overshoot = at.y + tailLength + balloon->size.y + ScreenMargin - screen.y;
        tip.Translate(-tip.Up() * std::max(overshoot, 0.0f) * tip.WorldScale().y);
    }
}

}  // namespace pelto
