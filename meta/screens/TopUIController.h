#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace pelto {

/// Switches between the title and the map within one scene, gliding the camera to the child "SceneCameraParams" of
/// the state's object.
class TopUIController final : public Component {
public:
    enum class State { None, WelcomeScreen, LS };

    struct StateData {
        State state = State::None;
        Ref<SceneObject> go;
        Template prefab;           ///< Makes the object when there is none.
        float transitionTime = 1;  ///< Seconds.
        bool destroyOnChange = false;
        bool deactivateAfterTween = true;

        void Describe(Fields& fields);
    };

    std::vector<StateData> stateData;

    /// The next controller to be created starts there, without a glide.
    static void SetNextDefaultState(State s);

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnCreate() override;

    void SetState(State s);
    void ShowLS() { SetState(State::LS); }
    /// Null when there is none.
    StateData* GetStateData(State s);

private:
    void PutAway(State s);
    void MoveCamera(const StateData& next, std::function<void()> on_arrival);

    State _state = State::None;
    bool _immediate_transition = false;
};

constexpr std::string_view EnumNames(TopUIController::State) {
    return "None WelcomeScreen LS";
}

}  // namespace pelto
