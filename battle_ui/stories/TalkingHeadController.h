#pragma once

#include "core/sound/Sounds.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"

namespace pelto {

class ImageHighlighter;
class Label;

/// A few lines from the player's siege master, who takes over the screen for them: when the castle appears, or holding
/// back the move to the next one or the victory. A tap hurries him on.
class TalkingHeadController final : public Component {
public:
    struct StoryStep {
        std::string text;
        float delay = 0;  ///< Seconds that the line stays.
    };

    bool show_at_level_end = false;
    bool show_at_sublevel_end = false;  ///< Takes precedence.
    float initial_delay = 0;            ///< Seconds until the first line.
    std::vector<StoryStep> steps;
    SoundClips emote_sounds;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    static bool IsBoostOnItsWay();
    void SetupDelegates();
    void OnMoveToNextSublevel();
    void OnLevelFinished(bool victory);
    void Initiate();
    void OnFingerUp();
    void NextStoryStep();
    void ShowTalkingHead(const StoryStep& s);
    void EndStory();
    /// Takes the panel down, and gives what sets the battle going again. That outlives this controller.
    Action LeaveStage();

    bool _awaiting_boost = false;
    bool _readyToRoll = false;
    bool _ui_hidden = false;
    std::size_t _step = 0;
    float _current_delay = 0;
    Ref<SceneObject> _talking_head;
    Ref<Label> _talking_head_text;
    Ref<ImageHighlighter> _talking_head_highlight;
};

}  // namespace pelto
