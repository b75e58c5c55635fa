#include "castle/units/UnitSpeechBubble.h"

#include "castle/units/UnitEmplacementArrow.h"
#include "platform/animation/Ease.h"
#include "platform/render/Camera.h"
#include "platform/render/Roster.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "weapons/effects/EffectModifier.h"

namespace pelto {
namespace {

constexpr float TipShare = 0.26f;  ///< Of the way from the speaker's middle up to the bubble's object.
constexpr float PopSeconds = 0.25f;
constexpr float PopFromScale = 0.3f;
constexpr float ScreenMargin = 8;      ///< Canvas units.
constexpr float NarrowestWidth = 104;  ///< Canvas units. Room for the tail between the balloon's rounded ends.
/// Canvas units from the tip to the nearer end of the balloon, at the least. The tail slants from the tip towards the
/// balloon's middle, and any nearer it would meet the rounded end.
constexpr float TipInset = 28;
/// Canvas units along each side of the screen where the battle keeps its controls. A balloon whose speaker has gone off
/// the screen moves clear of them as he goes, so that its words are not read under a button.
constexpr float EdgeControls = 96;
constexpr float MarkGap = 6;  ///< Canvas units between a balloon that leans aside and the arrow that it leaves clear.
/// How long another place must be wanted before a balloon moves there for an arrow, or back. A camera that pans past
/// would otherwise have it jump aside or below for a few frames and back.
constexpr float SettleSeconds = 0.3f;

/// The arrows over goals, as parts of the screen in units of `screen`.
std::vector<Rect> Marks(const Camera& camera, const Vec2& screen) {
    std::vector<Rect> marks;
    for (const UnitEmplacementArrow* arrow : Roster<UnitEmplacementArrow>::All()) {
        const Bounds reach = arrow->Reach();
        Rect mark{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        bool ahead = true;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 seen =
                camera.WorldToViewport({corner & 1 ? reach.max.x : reach.min.x, corner & 2 ? reach.max.y : reach.min.y,
                                        corner & 4 ? reach.max.z : reach.min.z});
            ahead = ahead && seen.z > 0;
            mark.min = glm::min(mark.min, Vec2(seen) * screen);
            mark.max = glm::max(mark.max, Vec2(seen) * screen);
        }
        if (ahead) {
            marks.push_back(mark);
        }
    }
    return marks;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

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
    _placed.reset();
    Object().SetActive(true);
}

void UnitSpeechBubble::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!balloon || !camera) {
        return;
    }
    balloon->size = glm::max(textMesh->TextSize() + 2.0f * padding, Vec2(NarrowestWidth, 0));
    SceneObject& tip = *balloon->Object().Parent();
    const Placement placement = Settle(*camera, Choose(*camera));
    PointAtSpeaker(tip, *camera, placement.below);
    KeepOnScreen(tip, *camera, placement);
    const float popped = Eased(Ease::OutBack, Clamp01((Clock::Now() - _shown_at) / PopSeconds));
    tip.SetLocalScale(tip.LocalScale() * Lerp(PopFromScale, 1.0f, popped));
}

Vec2 UnitSpeechBubble::ScreenSize() const {
    return Canvas::Size() / Object().WorldScale().x;
}

Vec3 UnitSpeechBubble::TipPosition(bool below) const {
    const Vec3 speaker = Position() - effect->relativeDistance;
    return speaker + effect->relativeDistance * (below ? -TipShare : TipShare);
}

Vec2 UnitSpeechBubble::TipOnScreen(const Camera& camera, bool below) const {
    return Vec2(camera.WorldToViewport(TipPosition(below))) * ScreenSize();
}

void UnitSpeechBubble::PointAtSpeaker(SceneObject& tip, const Camera& camera, bool below) const {
    tip.SetPose(TipPosition(below), camera.Rotation());
    tip.SetLocalScale(camera.ViewSizeAt(camera.WorldToViewport(tip.Position()).z).y / Canvas::Size().y);
}

bool UnitSpeechBubble::Fits(const Camera& camera, bool below) const {
    const float at = TipOnScreen(camera, below).y;
    const float reach = tailLength + balloon->size.y + ScreenMargin;
    return below ? at - reach >= 0 : at + reach <= ScreenSize().y;
}

float UnitSpeechBubble::UsualLean(const Camera& camera, bool below) const {
    const float half = balloon->size.x / 2;
    const float at = TipOnScreen(camera, below).x;
    const float inside = std::min(std::max(at, half + ScreenMargin), ScreenSize().x - half - ScreenMargin);
    return std::clamp(inside - at, TipInset - half, half - TipInset);
}

UnitSpeechBubble::Placement UnitSpeechBubble::Choose(const Camera& camera) const {
    // Pushed down from the top of the screen, a balloon above would sit on the speaker's face.
    const bool below = !Fits(camera, false) && Fits(camera, true);
    const Placement usual{below, UsualLean(camera, below)};
    const std::vector<Rect> marks = Marks(camera, ScreenSize());
    if (Clear(camera, usual, marks)) {
        return usual;
    }
    // Aside, as little as will do, and above before below. By the screen's edge there is no room to lean aside.
    const float half = balloon->size.x / 2;
    for (const bool side : {false, true}) {
        if (!Fits(camera, side)) {
            continue;
        }
        const float at = TipOnScreen(camera, side).x;
        const auto [least, most] = LeanRange(camera, side);
        if (least > most) {
            continue;
        }
        const float straight = std::clamp(0.0f, least, most);
        std::vector<float> leans{straight};
        for (const Rect& mark : marks) {
            leans.push_back(mark.min.x - MarkGap - half - at);
            leans.push_back(mark.max.x + MarkGap + half - at);
        }
        std::ranges::stable_sort(leans, {}, [straight](float lean) { return std::abs(lean - straight); });
        for (const float lean : leans) {
            if (lean >= least && lean <= most && Clear(camera, {side, lean}, marks)) {
                return {side, lean, true};
            }
        }
    }
    return usual;
}

MinMax UnitSpeechBubble::LeanRange(const Camera& camera, bool below) const {
    const float half = balloon->size.x / 2;
    const float at = TipOnScreen(camera, below).x;
    return {std::max(TipInset - half, ScreenMargin + half - at),
            std::min(half - TipInset, ScreenSize().x - ScreenMargin - half - at)};
}

UnitSpeechBubble::Placement UnitSpeechBubble::Settle(const Camera& camera, const Placement& wanted) {
    const float now = Clock::Now();
    const auto take = [&] {
        _placed = wanted;
        _placed_at = now;
        return wanted;
    };
    // A new line, or one whose place has left the screen, goes where it is wanted at once.
    if (!_placed || !Fits(camera, _placed->below)) {
        return take();
    }
    if (wanted.below == _placed->below && wanted.aside == _placed->aside) {
        return take();
    }
    const auto [least, most] = LeanRange(camera, _placed->below);
    if (now - _placed_at >= SettleSeconds || (_placed->aside && least > most)) {
        return take();
    }
    // Meanwhile it stays: aside by as much as it leaned, as far as the screen allows, or in its usual place.
    Placement held = *_placed;
    held.lean = held.aside ? std::clamp(held.lean, least, std::max(least, most)) : UsualLean(camera, held.below);
    return held;
}

bool UnitSpeechBubble::Clear(const Camera& camera, const Placement& placement, const std::vector<Rect>& marks) const {
    if (marks.empty()) {
        return true;
    }
    const Vec2 at = TipOnScreen(camera, placement.below);
    const Vec2 half = balloon->size / 2.0f;
    const Vec2 flip{placement.lean < 0 ? -1 : 1, placement.below ? -1 : 1};
    const Vec2 middle = at + Vec2(placement.lean, flip.y * (tailLength + half.y));
    std::vector<Rect> covered{{middle - half, middle + half}};
    if (const auto* shape = tail ? tail->Get<SpriteRenderer>() : nullptr) {
        const Vec2 rest = glm::abs(Vec2(tail->LocalPosition()));
        const Vec2 one = at + flip * (rest + shape->LocalRect().min);
        const Vec2 other = at + flip * (rest + shape->LocalRect().max);
        covered.push_back({glm::min(one, other), glm::max(one, other)});
    }
    return std::ranges::none_of(marks, [&](const Rect& mark) {
        return std::ranges::any_of(covered, [&](const Rect& part) { return Overlap(part, mark); });
    });
}

void UnitSpeechBubble::KeepOnScreen(SceneObject& tip, const Camera& camera, const Placement& placement) const {
    const Vec2 half = balloon->size / 2.0f;
    const Vec2 screen = ScreenSize();
    const Vec2 at = Vec2(camera.WorldToViewport(tip.Position())) * screen;

    const float side = placement.below ? -1 : 1;
    balloon->Object().SetLocalPosition({placement.lean, side * (tailLength + half.y), 0});
    if (tail) {
        // The tail slants from the tip towards the balloon's middle.
        const float across = placement.lean < 0 ? -1 : 1;
        const Vec3 rest = tail->LocalPosition();
        tail->SetLocalPosition({across * std::abs(rest.x), side * std::abs(rest.y), rest.z});
        tail->SetLocalScale({across, side, 1});
    }
    // A speaker at the very edge has the tip come in to where the balloon fits, the tail slanting back out to him.
    const float reach = TipInset + ScreenMargin;
    const float outLeft = half.x + ScreenMargin - at.x - placement.lean;
    const float outRight = at.x + placement.lean + half.x + ScreenMargin - screen.x;
    const float inwards = std::clamp(outLeft, 0.0f, reach) - std::clamp(outRight, 0.0f, reach);
    tip.Translate(tip.Right() * inwards * tip.WorldScale().x);
    // One who has left the screen, or whose balloon is pushed against its top, still has every word read: the balloon
    // stays at the edge, tail and all, on the side where he is.
    const Vec2 tipAt = at + Vec2(inwards, 0);
    const Vec2 middle = tipAt + Vec2(placement.lean, side * (tailLength + half.y));
    const float gone = std::max({-at.x, at.x - screen.x, 0.0f});
    const Vec2 margin{ScreenMargin + std::min(gone, EdgeControls / Object().WorldScale().x), ScreenMargin};
    const Vec2 low = glm::min(middle - half, tipAt) - margin;
    const Vec2 high = glm::max(middle + half, tipAt) + margin;
    const Vec2 shift = glm::max(-low, Vec2(0)) - glm::max(high - screen, Vec2(0));
    tip.Translate((tip.Right() * shift.x + tip.Up() * shift.y) * tip.WorldScale().x);
}

}  // namespace pelto
