#pragma once

#include "castle/blocks/ICrushListener.h"
#include "platform/scene/Component.h"

namespace pelto {

/// A part, such as a hat, that falls off as a loose body when its block is destroyed.
class DropOnCrushed final : public Component, public ICrushListener {
public:
    void OnCrushed() override;

private:
    bool _worked = false;
};

}  // namespace pelto
