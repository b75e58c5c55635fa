#pragma once

#include "core/interface/ColorTweener.h"
#include "platform/ui/Label.h"

namespace pelto {

/// Animates the colour of its object's label.
class TMProGUIColorTweener final : public ColorTweener {
public:
    Label* Text() const { return Get<Label>(); }
    void StopTweens() { Halt(); }

private:
    Color* DrivenColor() override { return Text() ? &Text()->color : nullptr; }
};

}  // namespace pelto
