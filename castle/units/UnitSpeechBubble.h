#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace pelto {

class EffectModifier;
class WorldText;

/// What a defender says in a story.
class UnitSpeechBubble final : public Component {
public:
    Ref<WorldText> textMesh;
    Ref<EffectModifier> effect;

    void Describe(Fields& fields) override;

    /// The bubble hides itself after `delay` seconds.
    void ShowText(const std::string& text, float delay);
};

}  // namespace pelto
