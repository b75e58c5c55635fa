#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// The look of a switch: a picture that shows while it is on, or a word.
class OnOffButton final : public Component {
public:
    Ref<SceneObject> tip_icon;
    Ref<Label> onoff_text;
    std::string on_label = "ON";
    std::string off_label = "OFF";
    bool use_graphic = false;

    void Describe(Fields& fields) override;

    void SetOn(bool f);
};

}  // namespace pelto
