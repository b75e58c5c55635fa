#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// Shows how many rivals' results there are to answer.
class LSPVPButton final : public Component {
public:
    Ref<Label> countText;

    void Describe(Fields& fields) override;
    void OnEnable() override;
};

}  // namespace pelto
