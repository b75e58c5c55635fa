#pragma once

#include <optional>
#include <vector>

#include "level/file/SublevelSettings.h"
#include "platform/scene/Component.h"

namespace pelto {

class CastleBlock;
class Character;

/// One castle of a level, and the parent of all its objects.
class Sublevel final : public Component, public SublevelSettings {
public:
    struct Stray {
        const CastleBlock* block = nullptr;
        float distance = 0;
    };

    void Describe(Fields& fields) override { SublevelSettings::Describe(fields); }

    /// Raises the castle; with `immediate`, it is simply there.
    void Initialize(bool immediate);
    void InitBlocks();
    /// Wakes the defenders, so that one whose footing has gone notices.
    void NudgeCharacters();
    void StabilizeScene();
    void Stabilized();

    /// Whether effects take their night form. The nights of the bog, the mountains and the islands are too light for
    /// it.
    bool IsNight() const;
    /// Null before `Initialize`.
    SceneObject* EffectParent() const { return _effect_parent; }
    Vec3 WeaponPosition() const { return Position() - Axis::Right * distanceToWeapon; }
    /// Relative to its position, as it was when first asked for.
    const Bounds& LevelBounds();
    /// The defenders that it began with.
    int SublevelUnitCount() const { return static_cast<int>(_characters.size()); }
    int LivingUnitCount() const;

    /// Takes the block's present place for where it belongs.
    void NotePlacement(CastleBlock& block);
    /// Of the standing blocks other than defenders, the one that is farthest from where it belongs.
    Stray FarthestStray(const std::function<bool(const CastleBlock&)>& exempt = {}) const;
    float Drift() const { return FarthestStray().distance; }

private:
    struct Placement {
        Ref<CastleBlock> block;
        Vec3 localPosition;
    };

    std::vector<Placement> _placements;
    std::optional<Bounds> _levelBounds;
    std::vector<Ref<Character>> _characters;
    Ref<SceneObject> _effect_parent;
};

}  // namespace pelto
