#pragma once

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Vanishes at its first contact and leaves an effect there.
class OrbSpawnEffect final : public Component, public IRecyclable {
public:
    float lifetime = 6;  ///< Seconds that the effect lasts.
    Template effect;

    void Describe(Fields& fields) override {
        fields("lifetime", lifetime);
        fields("effect", effect);
    }
    void Restart() override { _spawned = false; }
    void Shutdown() override {}
    void OnContact(const Contact& contact) override;

private:
    bool _spawned = false;
};

}  // namespace pelto
