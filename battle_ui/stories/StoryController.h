#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace pelto {

class UnitSpeechBubble;

/// A few words among a castle's defenders, in one speech bubble after another. The player may shoot meanwhile, and
/// hitting a speaker ends the story. A shot has the stage to itself: from the swing until what it brought down has come
/// to rest no bubble shows, and the line it cut short is said again. Its object is inactive once it is over.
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
    /// Whether the story waits for a shot, whose cut-short line it takes back.
    bool HoldForShot();
    void NextStoryStep();
    bool ActorsBeenKilled() const;
    UnitSpeechBubble* CreateSpeechBubble(const StoryStep& s) const;
    void EndStory();
    void LeaveStage();
    void RemoveAntialiasing();
    void RestoreAntialiasing();

    bool _readyToRoll = false;
    bool _on_stage = false;
    bool _held = false;
    std::size_t _step = 0;
    Ref<UnitSpeechBubble> _current_sb;
    int _antialiasing_save = -1;
};

}  // namespace pelto
