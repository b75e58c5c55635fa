#pragma once

#include "battle/flow/LevelStartType.h"
#include "core/data/state/DataStateLevel.h"
#include "platform/scene/Component.h"

namespace pelto {

class GoalRow;
class Image;
class Label;
class SimpleDialog;
struct DataInfoLevel;

/// Stands between choosing a level and playing it, on the map and after a restart: the goals, and three ways to start.
class LevelStartPanel final : public Component {
public:
    using LevelStartType = pelto::LevelStartType;

    Ref<Label> levelTitle;
    Ref<Label> levelNumber;
    Ref<Image> levelThumbnail;
    Ref<SceneObject> startWithBoostButton;
    Ref<SceneObject> startButton;
    Ref<SceneObject> videoButton;
    Ref<SceneObject> video_boost_info;
    Ref<SceneObject> video_boost_info_button;
    Ref<SimpleDialog> dialog;
    Ref<SceneObject> boostTutorialBlackThing;
    Ref<SceneObject> boostTutorialStartButtonDummy;
    Ref<Label> boostsText;
    float hideUITime = 0.5f;  ///< Seconds.
    Ref<Label> video_button_subtext;
    std::vector<Ref<GoalRow>> goals;
    std::vector<Ref<Image>> stars;

    // Set by whoever makes it, before `Init`.
    bool boostTutorialActive = false;
    bool parachuteBombTutorialActive = false;
    bool InLevel = false;
    bool BoostTutorialMode = false;  ///< Only the boost button answers.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override;

    bool Initialized() const { return _initialized; }
    void Init(const std::string& level_name);
    void UpdateInfo();
    /// The stars fill from the left, whichever goals earned them.
    void UpdateMedals();

    void StartButtonHandler();
    void StartWithBoostButtonHandler();
    void VideoButtonHandler();
    void CloseButtonHandler();
    void BlackBGTapped();
    void ShowVideoButtonInfo();

    /// Hides or shows what would lie behind the shop.
    void ShowAllInGame(bool f);
    void HideUI();
    void BoostBoxAtPosition();

private:
    void UpdateVideoBoostMessage(float alpha);
    void ShowLevel(const DataInfoLevel& info);
    void ShowBoostButton(bool shown);
    void ShowVideoButton(bool shown);
    void Rearm();
    void StartWithPaidBoost(bool taught);
    void StartWithVideoBoostLogic();
    void Start(LevelStartType type);
    void Close();

    DataStateLevel _level_state;
    bool _initialized = false;
    bool _closed = false;
    bool _boost_spawned = false;  ///< A boost or a video is under way.
    bool _worked = false;         ///< One of the start buttons has acted.
    bool _score_level = false;
};

}  // namespace pelto
