#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "level/sublevels/Sublevel.h"

namespace pelto {

class BlockMaterialInfo;

/// Keeps a level's castles in playing order, and knows which one is under siege.
class SublevelManager final : public Component {
public:
    std::string levelName;  ///< Of a level that is laid out in the scene.

    void Describe(Fields& fields) override { fields("levelName", levelName); }

    /// Takes stock of the sublevels below it. They are ordered by name as text, so an eleventh would come third.
    void Initialize();

    /// A castle that has been left behind reads as null.
    const std::vector<Ref<Sublevel>>& Levels() const { return _levels; }
    int SublevelCount() const { return static_cast<int>(_levels.size()); }
    int TotalUnitCount() const { return _total_unit_count; }
    int CurrentSublevelIndex() const { return _current_level_index; }
    Sublevel* CurrentLevel() const { return LevelAt(_current_level_index); }
    Sublevel* PreviousLevel() const { return LevelAt(_current_level_index - 1); }
    /// The current castle is the last.
    bool EndReached() const { return _current_level_index + 1 >= SublevelCount(); }
    void IncCurrentLevelIndex() { ++_current_level_index; }

    /// Fills a pool ahead of need, so that the first collapse does not stutter.
    static void PrecreateParticles(const Template& effect, int count);
    void PrecreateParticles(const BlockMaterialInfo& info, int count) const;

private:
    Sublevel* LevelAt(int index) const {
        return index >= 0 && index < SublevelCount() ? _levels[index].Get() : nullptr;
    }
    void OrderSublevels();

    std::vector<Ref<Sublevel>> _levels;
    int _current_level_index = 0;
    int _total_unit_count = 0;
};

/// The castle under siege; null outside a battle.
inline Sublevel* CurrentSublevel() {
    return Engine::sublevelManager ? Engine::sublevelManager->CurrentLevel() : nullptr;
}

}  // namespace pelto
