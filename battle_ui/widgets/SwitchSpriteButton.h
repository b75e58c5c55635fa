#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace pelto {

class Label;
class Sprite;

/// A toggle whose state is the sprite that its image shows. A label flashes the new setting after each change.
class SwitchSpriteButton final : public Component {
public:
    std::shared_ptr<Sprite> onSprite;
    std::shared_ptr<Sprite> offSprite;
    std::string on_text = "Time <size=23>x</size>2";
    std::string off_text = "Time <size=23>x</size>1";
    float labelTweenTime = 1;  ///< Seconds in which the label fades.
    Ref<SceneObject> x2Label;

    void Describe(Fields& fields) override;

    void SetOn(bool f);
    void Updatex2Label(float alpha);

private:
    Label& LabelText();

    Ref<Label> x2LabelText;
};

}  // namespace pelto
