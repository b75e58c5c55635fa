#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// A tutorial that is one line of text.
class SimpleTutorial final : public Component {
public:
    Ref<Label> text;

    void Describe(Fields& fields) override;

    void SetText(std::string line);
};

}  // namespace pelto
