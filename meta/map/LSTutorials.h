#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class LS;

/// The hand that points a new player at the next level. The first time, nothing else on the map can be tapped.
class LSTutorials final : public Component {
public:
    Ref<LS> ls;
    std::string activeTutorial;  ///< Also the name of its template.
    Ref<SceneObject> tutorial;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    /// The map root sets `ls` itself when it makes the map.
    void Init();
    static bool HasTutorial();
    void CheckTutorials();
    /// For two seconds, without getting in the way.
    void PointAtNextLevel();
    void ShowMapTapTutorial(bool block_touches);
    void ShowFreeChestTap2Tutorial(SceneObject& parent);
    void CreateTutorial(const std::string& tut_name, bool play_hand, const std::string& text, bool block_touches,
                        SceneObject* parent);
    void HideTutorials();
    void RemoveTutorialHand();
    /// Ends the tutorial and gives the map back to the player.
    void Release();
    /// The same, and saves that it has been seen.
    void Complete(bool& shown_flag);

    bool IsAnyTutorialActive() const;
    bool IsLevelTapTutorialActive() const;
    bool IsShopUpgradeTutorialActive() const;
    bool IsFreeChestTutorialActive() const;
    bool IsFreeChestTap2TutorialActive() const;

private:
    void BlockTouches(bool blocked);

    Ref<SceneObject> tutorial_hand;
};

}  // namespace pelto
