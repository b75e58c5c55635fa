#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// The hit points of a block, projectile or drill. What a template sets as `hp` becomes the full value.
class HealthPoints final : public Component {
public:
    float fullHP = 1;
    float hp = 1;

    void Describe(Fields& fields) override { fields("hp", hp); }
    void OnCreate() override { fullHP = hp; }

    /// Hides `Entity::IsAlive`: this one is about hit points.
    bool IsAlive() const { return hp > 0; }
    void SetFullHP(float value) { fullHP = hp = value; }
    void TakeDamage(float damage) { hp -= damage; }
    void Reset() { hp = fullHP; }
    void Kill() { hp = 0; }
};

}  // namespace pelto
