#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace pelto {

class UnitSpeechBubble;

/// A few words among a castle's defenders, in one speech bubble after another. The player may shoot meanwhile, and
/// hitting a speaker ends the story. Its object is inactive once it is over.
class StoryController final : public Component {
public:
    struct StoryStep {
        Ref<SceneObject> actor;
        std::string text;
        float delay = 0;  ///< Seconds that the bubble stays.
    };

    float initial_delay = 0;  ///< Seconds from the castle's appearance.
    std::vector<StoryStep> steps;
    Template speech_bubble_prefab;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { LeaveStage(); }

    void Skip();
    void SkipStep();

private:
    void GetReady();
    void NextStoryStep();
    bool ActorsBeenKilled() const;
    UnitSpeechBubble* CreateSpeechBubble(const StoryStep& s) const;
    void EndStory();
    void LeaveStage();
    void RemoveAntialiasing();
    void RestoreAntialiasing();

    bool _readyToRoll = false;
    bool _on_stage = false;
    std::size_t _step = 0;
    Ref<UnitSpeechBubble> _current_sb;
    int _antialiasing_save = -1;
};

}  // namespace pelto
