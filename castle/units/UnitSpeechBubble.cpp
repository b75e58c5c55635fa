#include "castle/units/UnitSpeechBubble.h"

#include "platform/render/WorldText.h"
#include "weapons/effects/EffectModifier.h"

namespace pelto {

void UnitSpeechBubble::Describe(Fields& fields) {
    fields("textMesh", textMesh);
    fields("effect", effect);
}

void UnitSpeechBubble::ShowText(const std::string& text, float delay) {
    if (textMesh) {
        textMesh->SetText(text);
    }
    if (effect) {
        effect->delay = delay;
        effect->Reset();
    }
    Object().SetActive(true);
}

}  // namespace pelto
