#pragma once

#include "platform/animation/Ease.h"
#include "platform/data/Fields.h"

namespace pelto {

/// The states of an `Animator`, the first being where it starts. A file of "Animations", or written in place:
///
///     { "states": [
///       { "name": "Idle", "length": 2, "loop": true,
///         "tracks": [{ "path": "Head", "property": "Rotation", "keys": [[0, 0], [1, [0, 0, 8]], [2, 0]] }],
///         "transitions": [{ "to": "Hop", "when": { "mood": 1 } }] },
///       { "name": "Hop", "length": 0.5, "tracks": [...], "transitions": [{ "to": "Idle", "atEnd": true }] } ] }
///
/// Tracks are relative to the pose in the template: positions and Euler angles are added to it, scales multiply it.
class AnimationSet final : public Resource {
public:
    static constexpr std::string_view Folder = "Animations";

    enum class Property { Position, Rotation, Scale, Alpha, Active };

    /// In JSON, [seconds, value]. Alpha and Active take one number; an object is active from 0.5 up.
    struct Key {
        float time = 0;
        Vec3 value;
    };

    struct Track {
        std::string path = ".";
        Property property = Property::Position;
        Ease ease = Ease::InOutSine;  ///< Between each key and the next.
        std::vector<Key> keys;

        void Describe(Fields& fields);
        Vec3 Sample(float time) const;
    };

    struct Transition {
        std::string to;
        std::map<std::string, float> when;  ///< Parameters and the values that they must all have. True is 1.
        std::string trigger;                ///< Must be set, and is used up.
        bool atEnd = false;                 ///< Waits for the end of a pass.
        float blend = 0.1f;                 ///< Seconds.

        void Describe(Fields& fields);
    };

    struct State {
        std::string name;
        float length = 1;  ///< Seconds.
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Transition> transitions;

        void Describe(Fields& fields);
    };

    std::vector<State> states;

    static std::shared_ptr<AnimationSet> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<AnimationSet> FromJson(const Json& json, ReadContext& context);

    void Describe(Fields& fields) { fields("states", states); }
    const State* FindState(std::string_view name) const;
};

constexpr std::string_view EnumNames(AnimationSet::Property) {
    return "Position Rotation Scale Alpha Active";
}

template <>
struct FieldTraits<AnimationSet::Key> {
    static void Read(AnimationSet::Key& key, const Json& json, ReadContext& context);
    static Json Write(const AnimationSet::Key& key);
};

}  // namespace pelto
