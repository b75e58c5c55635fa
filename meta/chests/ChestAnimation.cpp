#include "meta/chests/ChestAnimation.h"

#include "core/interface/ImageHighlighter.h"
#include "core/tweens/TweenSequence.h"
#include "meta/chests/ChestIcons.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace pelto {
namespace {

constexpr float FrameTimes[] = {0.02f, 0.06f, 0.08f, 0.09f};

}  // namespace

void ChestAnimation::Describe(Fields& fields) {
    fields("chestImage", chestImage);
    fields("openedChest", openedChest);
    fields("chestBox", chestBox);
    fields("chestLid", chestLid);
    fields("chestRays", chestRays);
    fields("raysHighlight", raysHighlight);
    fields("openingJumpTime", openingJumpTime);
    fields("jumpTweenType", jumpTweenType);
    fields("yOffset", yOffset);
    fields("raysXOffset", raysXOffset);
    fields("boxSquashScale", boxSquashScale);
    fields("boxSquashTime", boxSquashTime);
    fields("lidSquashYOffset", lidSquashYOffset);
}

void ChestAnimation::Reset() {
    openedChest->SetActive(false);
}

void ChestAnimation::SetChestType(LootType type) {
    chestImage->sprite = Get<ChestIcons>()->GetSpriteByType(type);
    _closed_name = chestImage->sprite->Name();
    chestLid->SetSprite(_closed_name + "_lid");
    chestBox->SetSprite(_closed_name + "_box");
}

void ChestAnimation::StartOpening() {
    chestImage->SetEnabled(true);
    Reset();
    for (int frame = 1; frame <= std::ssize(FrameTimes); ++frame) {
        Sequence().AddAt(FrameTimes[frame - 1],
                         [this, frame] { chestImage->SetSprite(Concat(_closed_name, '_', frame)); });
    }
}

void ChestAnimation::SpitOutAnimation() {
    if (_jump.IsRunning()) {
        return;
    }
    _jump = Tween::MoveLocalAxis(Object(), 1, Object().LocalPosition().y + yOffset, openingJumpTime)
                .SetEase(jumpTweenType)
                .SetPingPong(1)
                .OnComplete(this, [this] {
                    ChestLanded();
                    SquashBox();
                });
}

void ChestAnimation::DisableRays() {
    rays_disabled = true;
    raysHighlight->Stop();
    chestRays->Object().SetActive(false);
}

void ChestAnimation::CompleteAnimations() {
    Sequence().CompleteAll();
    _jump.Finish();
}

TweenSequence& ChestAnimation::Sequence() const {
    return *Get<TweenSequence>();
}

void ChestAnimation::ChestLanded() {
    chestImage->SetEnabled(false);
    openedChest->SetActive(true);
    EnableRays();
}

void ChestAnimation::SquashBox() {
    SquashThing(chestBox->Object(), false, false);
    SquashThing(chestLid->Object(), true, false);
    SquashThing(chestRays->Object(), true, true);
}

void ChestAnimation::SquashThing(SceneObject& thing, bool move_down, bool dont_squash) const {
    if (!dont_squash) {
        Tween::Scale(thing, boxSquashScale, boxSquashTime).SetPingPong(1);
    }
    if (move_down) {
        Tween::MoveLocalAxis(thing, 1, thing.LocalPosition().y - lidSquashYOffset, boxSquashTime).SetPingPong(1);
    }
}

void ChestAnimation::EnableRays() {
    if (rays_disabled || raysHighlight->IsTweening()) {
        return;
    }
    SceneObject& rays = raysHighlight->Object();
    raysHighlight->Blink(TweenHandle::Forever);
    rays.SetLocalPosition(rays.LocalPosition() - raysXOffset * Axis::Right);
    Tween::MoveLocalAxis(rays, 0, rays.LocalPosition().x + 2 * raysXOffset, 2 * raysHighlight->blinkTime).SetPingPong();
}

}  // namespace pelto
