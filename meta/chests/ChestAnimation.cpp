/*
 * Plays the opening of a chest as steps queued on the TweenSequence of its own object.
 * SetChestType supplies the sprites, StartOpening flips through the frames, and each
 * SpitOutAnimation queues a jump whose landing swaps the flat image for the separate box, lid and
 * rays. Init has to run while the chest stands at rest, since the jumps are measured from the
 * height it records. The squash and the swaying of the rays run as tweens outside that sequence.
 */
#include "meta/chests/ChestAnimation.h"

#include "core/interface/ImageHighlighter.h"
#include "core/resources/ResourceFactory.h"
#include "core/tweens/TweenSequence.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace pelto {
namespace {

// Entry n belongs to frame n + 1; frame 0 is already showing once the type is set.
constexpr float FrameTimes[] = {0.02f, 0.06f, 0.08f, 0.09f};
constexpr float CompletionScale = 0.001f;

/// Each chest opens as its icon shows it, and anything else as the wooden chest, as the icons do.
std::string_view AtlasOf(LootType type) {
    switch (type) {
        case LootType::CrystalChest:
            return "crystal_chest_atlas@hd";
        case LootType::GoldenChest:
            return "golden_chest_atlas@hd";
        default:
            return "wooden_chest_atlas@hd";
    }
}

/// Sprite names are unique across the game, so an atlas prefixes its parts with its own name: "golden_lid".
std::string_view PartOf(std::string_view name) {
    // Cuts at the last underscore, so "golden_lid" gives "lid"; a name without one is returned
    // whole.
    const std::size_t underscore = name.rfind('_');
    return underscore == std::string_view::npos ? name : name.substr(underscore + 1);
}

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
    chest_type = type;
    chest_sprites.clear();
    for (const std::shared_ptr<Sprite>& sprite : ResourceFactory::GetTextureSprites(AtlasOf(type), "Chests")) {
        const std::string_view part = PartOf(sprite->Name());
        // Tested first, so a name that starts with "chest" is a frame whatever its ending. Frames
        // keep the order in which the atlas lists them.
        if (sprite->Name().starts_with("chest")) {
            chest_sprites.push_back(sprite);
        } else if (part == "lid") {
            chestLid->sprite = sprite;
        } else if (part == "box") {
            chestBox->sprite = sprite;
        } else if (part == "rays") {
            chestRays->sprite = sprite;
            // The highlighter has an image of its own, which needs the same rays to match the ones
            // beneath.
            raysHighlight->Get<Image>()->sprite = sprite;
        }
    }
    if (!chest_sprites.empty()) {
        chestImage->sprite = chest_sprites.front();
    }
}

void ChestAnimation::StartOpening() {
    chestImage->SetEnabled(true);
    Reset();
    // Bounded by both lists: three sprites use only the times 0.02 and 0.06, and sprites beyond
    // the fifth are not shown.
    for (std::size_t frame = 1; frame <= std::size(FrameTimes) && frame < chest_sprites.size(); ++frame) {
        Sequence().AddAt(FrameTimes[frame - 1], [this, frame] { chestImage->sprite = chest_sprites[frame]; });
    }
}

void ChestAnimation::Init() {
    _rest_y = Object().LocalPosition().y;
    Reset();
}

void ChestAnimation::SpitOutAnimation() {
    // Each item gets a jump of its own, after those still in the air.
    TweenSequence& sequence = Sequence();
    // The target is absolute, so queued jumps do not add up: from a rest height of 40 with an
    // offset of 10, each one peaks at 50. The single ping-pong brings the chest back down before
    // the next step reports the landing.
    sequence.Add(
        Tween::MoveLocalAxis(Object(), 1, _rest_y + yOffset, openingJumpTime).SetEase(jumpTweenType).SetPingPong(1));
    sequence.Add([this] {
        ChestLanded();
        SquashBox();
    });
}

void ChestAnimation::DisableRays() {
    // Later landings call EnableRays again, and this flag keeps them from bringing the rays back.
    rays_disabled = true;
    raysHighlight->Stop();
    chestRays->Object().SetActive(false);
}

void ChestAnimation::CompleteAnimations() {
    // What is still to come plays out at once.
    Sequence().SetScale(CompletionScale);
    Sequence().CompleteAll();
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
    // The box is only squashed, the lid is squashed and lowered, and the rays are lowered without
    // being squashed.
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
    // Runs at every landing. Without the tweening check, each jump would shift the rays further
    // left and start another sway.
    if (rays_disabled || raysHighlight->IsTweening()) {
        return;
    }
    SceneObject& rays = raysHighlight->Object();
    raysHighlight->Blink(TweenHandle::Forever);
    // Starts one offset to the left and travels two to the right, which centres the sway on the
    // old position: from x 0 with an offset of 2, it runs between -2 and 2.
    rays.SetLocalPosition(rays.LocalPosition() - raysXOffset * Axis::Right);
    Tween::MoveLocalAxis(rays, 0, rays.LocalPosition().x + 2 * raysXOffset, 2 * raysHighlight->blinkTime).SetPingPong();
}

}  // namespace pelto
