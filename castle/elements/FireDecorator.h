#pragma once

#include <vector>

#include "castle/blocks/ICrushListener.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace pelto {

class BoxCollider;
class CastleBlock;
class Chunk;
class MeshRenderer;

/// The fire on one block, added when it catches and removed when it ends. After a short delay it chars the block,
/// spreads to whatever touches it or is joined to it, and burns it down within a few seconds.
///
/// A `kinematic` fire belongs to a replay and is only for the eye. Its looks are in FireDecoratorLook.cpp.
class FireDecorator final : public Component, public ICrushListener {
public:
    enum class FireDecoratorState { None, FireScheduled, OnFire };

    /// Hit points a second. A block burns for its hit points at this rate, kept within the burn times below.
    static constexpr float damagePerSecond = 1.5f;
    static constexpr float minBurnTime = 1.5f;  ///< Seconds.
    static constexpr float maxBurnTime = 3.5f;
    /// Seconds from catching to flames, give or take. Shorter, and fire would run through a castle at once.
    static constexpr float startFireDelay = 1.1f;

    /// Fires that are burning or about to. The battle waits for them.
    static int ActiveCount();
    static void ResetActiveCount();

    /// These leave alone whatever is missing, burning already or cannot burn.
    static void SetOnFire(CastleBlock* block, bool immediately = false, bool prewarm = false, bool kinematic = false);
    static void SetOnFire(const SceneObject* object, bool immediately = false, bool prewarm = false);
    static void SetOnFire(const std::vector<Ref<Chunk>>& chunks, bool immediately, bool prewarm);
    /// Lights what the contact touched, or its pieces if the blow broke it.
    static void SetContactsOnFire(const Contact& contact);
    static void Extinguish(CastleBlock* block);

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { DecreaseFireCounter(); }
    void OnTriggerEnter(Collider& other) override;
    void OnCrushed() override;

    bool OnFire() const { return _state == FireDecoratorState::OnFire; }
    void StartFire(bool immediately, bool prewarm, bool kinematic);
    /// Burns the block down, or sets it off if it is a bomb.
    void BurnImmediately();
    /// With `reparent_fire` the flames stay behind to die down.
    void DestroyDecorator(bool reparent_fire);

private:
    struct SavedColor {
        Ref<MeshRenderer> renderer;
        int slot;
        Color color;
    };

    void DoSetOnFire();
    void SetJointsOnFire();
    void ScoreBurnDown();
    void DecreaseFireCounter();
    void DestroyFireTrigger();

    void DoSetOnFireAnimation();
    void SetMaterialColor(const Color& color, bool tween);
    void RestoreColors();
    void FitEffect(SceneObject& effect) const;
    void PopDust() const;
    void ReparentFire();
    float Volume() const;

    FireDecoratorState _state = FireDecoratorState::None;
    Ref<CastleBlock> _block;
    Ref<SceneObject> _fire_effect;
    Ref<BoxCollider> _fire_trigger;
    std::vector<SavedColor> _saved_colors;
    float _damage_per_second = 0;
    float _initial_hp = 0;
    int _fire_counter = 0;  ///< What this fire added to `ActiveCount`.
    bool _tween_colors = true;
    bool _prewarm = false;
    bool _kinematic = false;
};

}  // namespace pelto
