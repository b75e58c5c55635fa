#pragma once

#include "weapons/projectiles/Projectile.h"

namespace pelto {

/// A projectile to which contacts mean nothing.
class FireballProjectile final : public Projectile {
public:
    void OnContact(const Contact&) override {}
};

}  // namespace pelto
