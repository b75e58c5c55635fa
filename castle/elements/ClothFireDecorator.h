#pragma once

#include "platform/scene/Component.h"

namespace pelto {

enum class ParticleShape;

/// The fire on a flag: it shows after a second and takes the flag a second later. It neither spreads nor holds up the
/// battle.
class ClothFireDecorator final : public Component {
public:
    static constexpr float startFireDelay = 1;  ///< Seconds from catching to flames.
    static constexpr float fireTime = 1;        ///< Seconds from flames to ash.

    /// A cloth that burns already gets a further fire.
    static void SetOnFire(SceneObject* cloth);

    void OnStart() override { StartFire(); }

    bool OnFire() const { return _on_fire; }
    void StartFire();
    void DestroyDecorator();

private:
    void DoSetOnFire();
    void BurntDown();
    void PopDust();
    void FitEffectToCollider(SceneObject& effect, ParticleShape shape, float volume) const;

    Ref<SceneObject> _fire_effect;
    bool _on_fire = false;
};

}  // namespace pelto
