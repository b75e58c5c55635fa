#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Label;
class Sprite;

/// Switches all sound, or the music, and says so for a moment.
class SoundOnOffButton final : public Component {
public:
    Ref<Image> icon;
    std::shared_ptr<Sprite> soundOnSprite;
    std::shared_ptr<Sprite> soundOffSprite;
    bool music = false;
    float message_tween_time = 1;  ///< Seconds of the message's fade.
    Ref<SceneObject> message;
    Ref<Label> message_text;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override { UpdateState(); }

    void UpdateState();
    void SoundPressed();
    void ShowMessage(const std::string& text, bool on);

private:
    bool IsOn() const;
};

}  // namespace pelto
