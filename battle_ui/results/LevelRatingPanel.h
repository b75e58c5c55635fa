#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// What the panels of victory and defeat share: the player can say whether they liked the level.
class LevelRatingPanel : public Component {
public:
    Ref<SceneObject> level_feedback_thanks;
    Ref<Label> level_feedback_thanks_text;

protected:
    static constexpr int Like = 1;
    static constexpr int Dislike = -1;

    void Describe(Fields& fields) override;

    void Rate(int rating, bool victory);
    /// A note that fades away where the choice was.
    void ShowThanks();
};

}  // namespace pelto
