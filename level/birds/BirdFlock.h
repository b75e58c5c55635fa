#pragma once

#include "core/utils/MinMax.h"
#include "level/scenery/IBGAnimation.h"
#include "platform/scene/Component.h"

namespace pelto {

class BGBird;
class CastleCamera;

/// Sends a few birds across a landscape every ten seconds.
class BirdFlock final : public Component, public IBGAnimation {
public:
    Template bird_prefab;
    MinMax spawn_count{1, 5};
    MinMax y_limits{5, 50};
    MinMax z_limits{10, 100};
    float max_alive_birds = 10;  ///< No new flock sets out while this many fly.
    float scatter_distance = 10;

    void Describe(Fields& fields) override;
    void OnDisable() override { CancelCalls(); }
    void Init() override;
    void CameraFrustumUpdated() override;

    void GenerateBirds() { CreateRandomFlock(); }
    BGBird* CreateBird();

    /// The battle's camera rail, once it has a castle to look at.
    static const CastleCamera* BattleView();

private:
    void CreateRandomFlock();
    void ForgetGoneBirds();

    std::vector<Ref<BGBird>> _birds;
    bool _initialized = false;
};

}  // namespace pelto
