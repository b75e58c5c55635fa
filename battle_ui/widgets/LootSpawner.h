#pragma once

#include "core/tweens/TweenController.h"
#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// A counter into which coins fly. The balance takes a grant at once; the counter, which the label shows, as they land.
class LootSpawner final : public Component {
public:
    Template coinTemplate;
    Ref<SceneObject> coinIcon;
    Vec3 coinScale{1};
    float tweenTime = 0.5f;  ///< Seconds of the burst, at most.
    float distance = 8;      ///< Reach of the burst, in canvas or world units.
    Ref<Label> coinCounter;
    Ref<SceneObject> starEffect;  ///< Sparkles when whole units arrive: particles, or under a canvas a highlighter.
    bool dontHideIcon = false;
    bool dontUpdateCounter = false;
    Ref<SceneObject> spawn_ease_target;
    Ref<SceneObject> spawn_position;
    /// Empty shows the whole number; otherwise "{0}" stands for the counter, see FormatNumber ("+{0:n0}").
    std::string text_format;
    float fly_tween_time = 0.5f;  ///< Seconds of the pull into the counter.
    bool ui_spawn = false;
    bool dont_spawn_at_spawn_pos = false;
    Ref<SceneObject> ui_parent;
    bool spawnDisabled = false;
    int maxFlyingCoinsOnScreen = 50;
    int maxCoinsPerSpawn = 5;

    void Describe(Fields& fields) override;

    int Balance() const;
    /// What the label shows, as coins have landed so far.
    float Counter() const { return _counter; }
    void Init();
    void Reset();
    void SetCount(int count, bool update_text);
    void DoubleBalance();
    void UpdateCounter();
    void SetTweenController(std::shared_ptr<TweenController> tc) { _tc = std::move(tc); }

    void Spawn(float raw_coins, bool check_end_of_world);
    /// `pos` is a world position, which under a canvas is a pixel.
    void Spawn(const Vec3& pos, float raw_coins, bool check_end_of_world);
    void AddToBalance(float amount);
    void AddToCounter(float amount);
    Vec3 GetTargetSpawnPos() const;

private:
    SceneObject* MakeCoin(const Vec3& pos);
    void SpawnCoin(const Vec3& pos, float share);
    void Pull(SceneObject& coin, float share, int count);
    void Sparkle();

    float _balance = 0;
    float _counter = 0;
    int _count = 0;  ///< Which count the coins in the air belong to: each SetCount starts another.
    std::shared_ptr<TweenController> _tc = std::make_shared<TweenController>();
    int _currently_flying_coins = 0;
    bool _initialized = false;
};

}  // namespace pelto
