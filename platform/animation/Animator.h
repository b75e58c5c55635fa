#pragma once

#include "platform/animation/AnimationSet.h"
#include "platform/scene/Component.h"

namespace pelto {

/// A small state machine that poses its object's subtree from keyframes. Disabling it freezes the pose.
class Animator final : public Component {
public:
    std::shared_ptr<AnimationSet> animations;
    float speed = 1;
    bool realTime = false;
    bool randomStart = false;  ///< Begins somewhere inside the first state, so that copies do not move as one.

    /// Told the name of each state as it is left.
    Signal<std::string_view> stateLeft;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Whole numbers and switches (1 or 0) are parameters too. One that was never set is 0.
    void SetParameter(const std::string& name, float value) { _parameters[name] = value; }
    float Parameter(const std::string& name) const;
    void SetTrigger(const std::string& name) { SetParameter(name, 1); }

    /// Enters that state from its beginning. An unknown name is an error.
    void Play(std::string_view state, float blendSeconds = 0);
    std::string_view StateName() const;
    /// Passes of the current state played so far: 0.5 is halfway through the first.
    float Progress() const;

private:
    /// One property of one object that some state animates.
    struct Channel {
        std::string_view path;
        AnimationSet::Property property;
        Ref<SceneObject> object;
        Vec3 rest;
        Quat restRotation;
        Vec3 shown;
        Vec3 blendFrom;
    };

    void Bind(const AnimationSet::Track& track);
    bool Allows(const AnimationSet::Transition& transition, bool passEnded) const;
    void Pose();
    static Vec3 Neutral(const Channel& channel);
    static void Show(const Channel& channel);

    std::vector<Channel> _channels;
    std::map<std::string, float> _parameters;
    const AnimationSet::State* _state = nullptr;
    float _time = 0;
    float _blend = 0;
};

}  // namespace pelto
