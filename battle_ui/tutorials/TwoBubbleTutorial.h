#pragma once

#include "battle_ui/tutorials/TutorialOverlay.h"

namespace pelto {

/// A tutorial that instructs in a bubble at the bottom and cheers in one at the top. Both fade in and out.
class TwoBubbleTutorial : public TutorialOverlay {
public:
    Ref<SceneObject> textBubbleTop;
    Ref<Label> tutTextTop;
    float text_tween_time = 0.25f;  ///< Real seconds of a bubble's fade.
    Ref<SceneObject> pointing_finger;

    void Describe(Fields& fields) override;

    void ShowTutorialText(const std::string& text, bool top);
    void HideTutorialText();

protected:
    /// The shade of the play window, under which only the score bar stays bright.
    static SceneObject& BlackPanel();

    /// Shows the text at the top for a moment, after `delay` seconds.
    void Cheer(const std::string& text, float delay);
    /// The same as the last word: the tutorial finishes soon after.
    void CheerAndFinish(const std::string& text, float delay);
    /// Clears the screen and lets the player play on.
    void EndExplanation();
};

}  // namespace pelto
