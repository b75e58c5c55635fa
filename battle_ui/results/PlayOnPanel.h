#pragma once

#include "core/data/CardType.h"
#include "platform/scene/Component.h"

namespace pelto {

class AmmoIcons;
class AudioClip;
class Image;
class Label;
class ResourceWidget;

/// Offers to go on with a lost battle: for gems, with one more shot or with a shot and a boost, or for a video.
/// Its object also carries the `AmmoBox` that delivers the shot.
class PlayOnPanel final : public Component {
public:
    Ref<Label> costText;
    Ref<Label> extra_ammo_cost_text;
    Ref<Label> subText;
    Ref<Label> title;
    Ref<Image> freeAmmo;
    Ref<AmmoIcons> ammoIcons;
    float hideUITime = 0.5f;  ///< Seconds of its fade.
    Ref<ResourceWidget> gemWidget;
    std::shared_ptr<AudioClip> appear_sound;
    Ref<SceneObject> extra_ammo_dialog;
    Ref<SceneObject> dialog_button;
    Ref<Label> dialog_button_text;
    Ref<Label> dialog_text;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Show();

    void GetSuppliesPressed();
    void GetExtraAmmoTapped();
    void GemsPlusTapped();
    void ClosePressed();
    void WatchVideoPressed();
    void CloseExtraAmmoDialog();

private:
    void UpdateInfo();
    void Buy(const char* button, int price, std::function<void()> grant);
    void OnShopClosed(int price);
    void ShowDialog(const char* text, const char* button_text, bool button_visible);
    void RewardVideoFailed();
    void GiveExtraAmmo();
    void SpawnBoost();
    void Close();

    CardType _extra_type = CardType::Stone;
    int _cost = 0;
    int _extra_ammo_cost = 0;
    bool _closed = false;
    bool _watch_video_offered = false;
};

}  // namespace pelto
