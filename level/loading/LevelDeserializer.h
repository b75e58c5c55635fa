#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/MinMax.h"
#include "level/file/SublevelJsonData.h"
#include "level/sublevels/Sublevel.h"

namespace pelto {

class BlockMaterialInfo;
class Level;
class RigidBody;
struct SerializedLevelData;

/// Builds a level's castles from its file. It works from its own template, "LevelDeserializer", and is never placed in
/// a scene.
class LevelDeserializer final : public Component {
public:
    using InstantiateMethod = std::function<SceneObject*(const SceneObject* original)>;

    std::shared_ptr<BlockMaterialInfo> woodMaterialInfo;
    std::shared_ptr<BlockMaterialInfo> stoneMaterialInfo;
    std::shared_ptr<BlockMaterialInfo> metalMaterialInfo;
    std::shared_ptr<BlockMaterialInfo> glassMaterialInfo;
    std::shared_ptr<BlockMaterialInfo> bombMaterialInfo;

    /// The one on the template.
    static LevelDeserializer& Shared();
    /// Null when "Blocks" has none of that name.
    static Template BlockTemplate(const std::string& name);
    static Template BackgroundTemplate(LevelBGType bg);
    /// The background that a battle of that level opens on; null for a level with no castle.
    static Template OpeningBackground(const SerializedLevelData& level);
    /// Destroys the background and everything under `levels_object`, at once.
    static void ClearScene(SceneObject* levels_object);

    void Describe(Fields& fields) override;

    /// Templates that are not to be built, until this is called again.
    void SetSkipNames(std::vector<std::string> names) { _skip_names = std::move(names); }
    void Clear();
    /// Builds "Level_0", "Level_1"... under `levels_object`, all at the origin and all but the first inactive. Without
    /// an `instantiate`, objects are plain copies of their templates.
    void LoadLevel(const Level& level, SceneObject* levels_object, InstantiateMethod instantiate = {},
                   bool no_bg = false);
    const std::vector<Ref<Sublevel>>& Sublevels() const { return _sublevels; }

    Sublevel& DeserializeSublevel(SceneObject& parent, const SublevelJsonData& data);
    /// Null for a template that is missing or to be skipped.
    SceneObject* CreateBlock(SceneObject& parent, const SimpleBlockJsonData& record);
    void UpdateBounds(const SceneObject& object);
    void SetMaterial(CastleBlock& block, BlockMaterial material) const;
    const std::shared_ptr<BlockMaterialInfo>& GetMaterialInfoByType(BlockMaterial material) const;
    SceneObject* ObjectById(int id) const;
    RigidBody* RigidbodyById(int id) const;

    static void UpdateBGDecors(Sublevel& sublevel, LevelBGType bg);
    /// Puts out the castle's lamps by day.
    static void UpdateLightSources(Sublevel& sublevel, LevelBGType bg);
    void CalcCameraPosition(Sublevel& sublevel) const;
    /// Frames the castle for a view of that width and height a unit away.
    Vec3 Viewpoint(const Vec2& viewPerDistance) const;

private:
    /// Creates the object of a record that passes its checks and reads the record onto it; an `Identified` component of
    /// it takes the record's id. Null for a record that was skipped.
    template <class Identified = void, class Record>
    SceneObject* BuildIfSound(SceneObject& parent, const Record& record);
    void BuildCastleBlock(SceneObject& parent, const CastleBlockJsonData& record);
    void BuildBomb(SceneObject& parent, const BombBlockJsonData& record);
    void BuildJoint(SceneObject& parent, const FixedJointJsonData& record);
    void BuildRope(SceneObject& parent, const RopeJointJsonData& record);
    template <class Record>
    void BuildDialog(SceneObject& parent, std::string_view controller, const Record& record) const;
    SceneObject* Instantiate(const SceneObject* original) const;

    std::vector<std::string> _skip_names;
    std::string _levelName;  ///< For the log.
    Ref<SceneObject> _levels_object;
    InstantiateMethod _instantiate_method;
    std::map<int, Ref<SceneObject>> _block_ids;
    MinMax _x_bounds{0, 0};
    MinMax _y_bounds{0, 0};
    std::vector<Ref<Sublevel>> _sublevels;
};

}  // namespace pelto
