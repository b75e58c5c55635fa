#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace pelto {

class Label;
class Sprite;

/// A ribbon with the name and the score of one of two rivals.
class PlayerRibbonUI final : public Component {
public:
    Ref<SceneObject> winner;
    Ref<Label> who;
    Ref<Label> nickname;
    Ref<Label> score;  ///< Optional.
    std::shared_ptr<Sprite> red_sprite;

    void Describe(Fields& fields) override;

    void SetInfo(const std::string& player_name, int highscore);
    void ShowWinner(bool f);
};

}  // namespace pelto
