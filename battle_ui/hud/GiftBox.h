#pragma once

#include "castle/blocks/ICrushListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace pelto {

/// Makes its block a seasonal gift box, which is found by crushing it.
class GiftBox final : public Component, public ICrushListener {
public:
    Template crush_effect;

    void Describe(Fields& fields) override { fields("crush_effect", crush_effect); }
    void OnCrushed() override;
};

}  // namespace pelto
