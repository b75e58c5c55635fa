/*
 * Dresses an object and its highlighter in the same wooden sprite, then activates it, blinks the
 * highlight and fades the object in.
 */
#include "meta/options/StatsCrown.h"

#include "core/interface/ImageHighlighter.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace pelto {

void StatsCrown::Describe(Fields& fields) {
    fields("appearTweenTime", appearTweenTime);
    fields("goldenSprite", goldenSprite);
    fields("woodenSprite", woodenSprite);
}

void StatsCrown::DescribeHandlers(Handlers& handlers) {
    handlers("Show", [this] { Show(); });
}

void StatsCrown::Show() {
    ImageHighlighter& gleam = *Object().Find<ImageHighlighter>(Search::All);
    gleam.Icon()->sprite = Get<Image>()->sprite = woodenSprite;
    // Activation comes before the blink and the fade, so both start on an active object.
    Object().SetActive(true);
    gleam.Blink();
    Tween::Alpha(Object(), 1, appearTweenTime);
}

}  // namespace pelto
