#pragma once

#include "castle/blocks/ICrushListener.h"
#include "platform/scene/Component.h"

namespace pelto {

/// A banner on a block. Once it has fallen or been carried off, it scores and takes its block with it.
class Flag final : public Component, public ICrushListener {
public:
    float minY = 2;  ///< Local height below which it has fallen.
    bool checkDestroyDistance = false;
    float destroyDistance = 3;
    Ref<SceneObject> cloth2;  ///< A second cloth, which follows the flag from outside its tree.

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCrushed() override;

    /// Starts watching, from where the flag now stands.
    void Init();
    void StartInvokes();
    void StopInvokes();
    void CheckPosition();
    void DestroyCloth();
    bool HasBeenDestroyed() const { return _destroyed; }

private:
    bool _destroyed = false;
    bool _use_cloth2 = false;
    Vec3 _initial_position;
    Vec3 _relative_position;
};

}  // namespace pelto
