/*
 * Swaps a button between two sprites and flashes a label that names the new setting. SetOn does
 * the whole change, and the label then stays for a second before Updatex2Label fades it out.
 */
#include "battle_ui/widgets/SwitchSpriteButton.h"

#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

const Color OnColor{0xfb / 255.0f, 0xda / 255.0f, 0, 1};
constexpr float LabelStaySeconds = 1;

}  // namespace

void SwitchSpriteButton::Describe(Fields& fields) {
    fields("onSprite", onSprite);
    fields("offSprite", offSprite);
    fields("on_text", on_text);
    fields("off_text", off_text);
    fields("labelTweenTime", labelTweenTime);
    fields("x2Label", x2Label);
}

void SwitchSpriteButton::SetOn(bool f) {
    Image& image = *Get<Image>();
    const std::shared_ptr<Sprite>& sprite = f ? onSprite : offSprite;
    // The shown sprite is the state, so setting it again neither restarts the label nor touches
    // its text.
    if (image.sprite == sprite) {
        return;
    }
    image.sprite = sprite;

    LabelText().SetText(f ? on_text : off_text);
    LabelText().color = f ? OnColor : Color::White();
    // A fade from an earlier change would otherwise dim the new text.
    Tween::CancelAll(*x2Label);
    x2Label->SetActive(true);
    Tween::Value(*x2Label, 1, 0, labelTweenTime, [this](float alpha) {
        Updatex2Label(alpha);
    }).SetDelay(LabelStaySeconds);
}

void SwitchSpriteButton::Updatex2Label(float alpha) {
    LabelText().SetAlpha(alpha);
}

Label& SwitchSpriteButton::LabelText() {
    if (!x2LabelText) {
        x2LabelText = x2Label->Find<Label>(Search::All);
    }
    return *x2LabelText;
}

}  // namespace pelto
