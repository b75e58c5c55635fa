#pragma once

#include <string>
#include <vector>

namespace pelto {

class Fields;
class LevelDeserializer;
class SceneObject;

/// Speech bubbles over a castle's defenders, one after another.
struct StoryJsonData {
    struct StoryStepJsonData {
        int character_id = 0;
        float delay = 0;  ///< Seconds that the bubble stays.
        std::string text;

        void Describe(Fields& fields);
    };

    float initial_delay = 0;
    std::vector<StoryStepJsonData> steps;

    void Describe(Fields& fields);
    void Deserialize(const LevelDeserializer& loader, SceneObject& object) const;
};

/// Lines spoken by the talking head: when its castle appears, unless one of the flags holds it back.
struct TalkingHeadJsonData {
    struct StoryStepJsonData {
        float delay = 0;  ///< Seconds that the line stays.
        std::string text;

        void Describe(Fields& fields);
    };

    bool show_at_level_end = false;
    bool show_at_sublevel_end = false;
    float initial_delay = 0;
    std::vector<StoryStepJsonData> steps;

    void Describe(Fields& fields);
    void Deserialize(const LevelDeserializer& loader, SceneObject& object) const;
};

}  // namespace pelto
