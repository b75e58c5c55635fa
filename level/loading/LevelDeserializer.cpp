/*
 * Turns a level's records into live scene objects, castle by castle. LoadLevel builds each enabled
 * castle through DeserializeSublevel, then settles its background, lamps and camera from what was
 * built. Records for blocks, joints and ropes go through BuildIfSound, which checks them, has
 * CreateBlock copy the template and file the copy under its id, and reads the record onto it.
 * Those ids let joints and ropes find the blocks built before them, and the bounds gathered on the
 * way decide the automatic viewpoint. Ids, bounds and castles are kept in the loader itself, so it
 * holds one level at a time.
 */
#include "level/loading/LevelDeserializer.h"

#include "castle/blocks/BlockToner.h"
#include "castle/blocks/CompositeBlock.h"
#include "castle/blocks/FragileBlockCombined.h"
#include "castle/joints/RopeJointActor.h"
#include "level/Level.h"
#include "level/loading/RecordChecks.h"
#include "level/loading/RopeEditorUpdater.h"
#include "level/scenery/BGDecor.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {

namespace {

/// The automatic viewpoint shows this many times the castle's height and width, from this share of the view's height.
constexpr float ViewHeights = 1.65f;
constexpr float ViewWidths = 1.45f;
constexpr float EyeShare = 0.25f;
/// The shape of screen that the castles are framed on for what must not depend on the player's screen.
constexpr float StandardAspect = 16.0f / 9;

/// Null unless it is filed in that folder of "Prefabs", or below it.
Template TemplateIn(std::string_view folder, std::string_view name) {
    const auto file = Resources::FileNamed("Prefabs", name);
    // The slashes on both sides make the folder match as a whole name: "BG" does not accept a file
    // under "BGOther".
    const bool filedThere = file && file->generic_string().find(Concat("/Prefabs/", folder, '/')) != std::string::npos;
    return filedThere ? Template::Named(name) : Template();
}

}  // namespace

LevelDeserializer& LevelDeserializer::Shared() {
    // The template must exist and carry this component, since the result is dereferenced at once.
    return *Template::Named("LevelDeserializer")->Get<LevelDeserializer>();
}

Template LevelDeserializer::BlockTemplate(const std::string& name) {
    return TemplateIn("Blocks", name);
}

void LevelDeserializer::ClearScene(SceneObject* levels_object) {
    // Without a root nothing is destroyed, not even the background.
    if (!levels_object) {
        return;
    }
    for (SceneObject* background : Scene::FindTagged(Consts::BGTag)) {
        background->DestroyImmediate();
    }
    for (SceneObject* sublevel : levels_object->Children()) {
        sublevel->DestroyImmediate();
    }
}

void LevelDeserializer::Describe(Fields& fields) {
    fields("woodMaterialInfo", woodMaterialInfo);
    fields("stoneMaterialInfo", stoneMaterialInfo);
    fields("metalMaterialInfo", metalMaterialInfo);
    fields("glassMaterialInfo", glassMaterialInfo);
    fields("bombMaterialInfo", bombMaterialInfo);
}

// The skip names survive this, so they can be set before LoadLevel, which clears first. The bounds
// are reset there for each castle instead.
void LevelDeserializer::Clear() {
    _levelName.clear();
    _levels_object = nullptr;
    _instantiate_method = nullptr;
    _block_ids.clear();
    _sublevels.clear();
}

void LevelDeserializer::LoadLevel(const Level& level, SceneObject* levels_object, InstantiateMethod instantiate,
                                  bool no_bg) {
    Clear();
    _levelName = level.Info().name;
    _levels_object = levels_object;
    _instantiate_method = std::move(instantiate);
    if (!levels_object) {
        return;
    }
    if (level.Info().levelData.levels.empty()) {
        Log::Info("Empty Sublevels!");
    }
    // The background carries over from castle to castle until one has changeBG set. With
    // backgrounds A, B and C, where only the third sets it, the castles get A, A and C.
    LevelBGType runningBG{};
    for (const SublevelJsonData& data : level.Info().levelData.levels) {
        if (data.disabled) {
            continue;
        }
        // Disabled castles are not counted: if the second of three is disabled, the third becomes
        // "Level_1". The first one built is the one that starts active.
        const bool first = _sublevels.empty();
        // Starting from zero keeps the origin within the bounds, even for a castle that stands
        // wholly to one side of it.
        _x_bounds = _y_bounds = {0, 0};
        Sublevel& sublevel =
            DeserializeSublevel(Scene::Create(Concat("Level_", _sublevels.size()), levels_object), data);
        _sublevels.emplace_back(sublevel);
        // The castle's own background must be read here, before UpdateBGDecors overwrites it with
        // the running one.
        if (first || sublevel.changeBG) {
            runningBG = sublevel.bg;
        }
        if (first && !no_bg) {
            Instantiate(BackgroundTemplate(runningBG));
        }
        UpdateBGDecors(sublevel, runningBG);
        UpdateLightSources(sublevel, runningBG);
        CalcCameraPosition(sublevel);
        sublevel.Object().SetActive(first);
    }
}

Template LevelDeserializer::BackgroundTemplate(LevelBGType bg) {
    if (const Template background = TemplateIn("BG", NameOf(bg))) {
        return background;
    }
    // The ground is part of the background, so there must be one.
    Log::Warning("There is no background ", NameOf(bg));
    return Template::Named(NameOf(LevelBGType::BlueSkyBG));
}

// Picks the same background as LoadLevel does, that of the first enabled castle whatever its
// changeBG says, but reads only the settings and builds nothing.
Template LevelDeserializer::OpeningBackground(const SerializedLevelData& level) {
    const auto first = std::ranges::find(level.levels, false, &SublevelJsonData::disabled);
    if (first == level.levels.end()) {
        return nullptr;
    }
    SublevelSettings settings;
    ReadRecord(first->sublevelJson, settings);
    return BackgroundTemplate(settings.bg);
}

Sublevel& LevelDeserializer::DeserializeSublevel(SceneObject& parent, const SublevelJsonData& data) {
    auto& sublevel = parent.Add<Sublevel>();
    ReadRecord(data.sublevelJson, sublevel);
    for (const SimpleBlockJsonData& record : data.simpleBlocks) {
        if (SceneObject* object = BuildIfSound(parent, record)) {
            UpdateBounds(*object);
        }
    }
    // Scenery does not widen the bounds, so a distant decoration does not push the automatic
    // camera back.
    for (const BGDecorJsonData& record : data.bgDecors) {
        BuildIfSound(parent, record);
    }
    for (const CastleBlockJsonData& record : data.castleBlocks) {
        BuildCastleBlock(parent, record);
    }
    for (const BombBlockJsonData& record : data.bombBlocks) {
        BuildBomb(parent, record);
    }
    // Joints and ropes must follow all the blocks: they look bodies up by id, and a block not yet
    // created would not be found.
    for (const FixedJointJsonData& record : data.joints) {
        BuildJoint(parent, record);
    }
    for (const RopeJointJsonData& record : data.ropes) {
        BuildRope(parent, record);
    }
    for (const StoryJsonData& record : data.stories) {
        BuildDialog(parent, "StoryController", record);
    }
    for (const TalkingHeadJsonData& record : data.talking_heads) {
        BuildDialog(parent, "TalkingHeadController", record);
    }
    for (CastleBlock* block : parent.FindAll<CastleBlock>()) {
        sublevel.NotePlacement(*block);
    }
    return sublevel;
}

SceneObject* LevelDeserializer::CreateBlock(SceneObject& parent, const SimpleBlockJsonData& record) {
    const Template original = BlockTemplate(record.prefabName);
    if (!original) {
        Log::Warning("Level ", _levelName, ": skipped object ", record.id, ": empty template \"", record.prefabName,
                     "\"");
        return nullptr;
    }
    // A skipped template is left out on purpose, so unlike a missing one it is not logged.
    if (std::ranges::find(_skip_names, original->Name()) != _skip_names.end()) {
        return nullptr;
    }
    SceneObject* object = Instantiate(original);
    if (object) {
        object->SetParent(&parent);
        // Ids last for the whole level, and a later object with the same id takes over the entry.
        // Each castle's joints are built right after its own blocks, so they still find those when
        // two castles use the same numbers.
        _block_ids[record.id] = object;
    }
    return object;
}

// Only ever widens the bounds, and only by a renderer on the object itself. The lower y bound is
// left at 0, so height is measured up from the origin.
void LevelDeserializer::UpdateBounds(const SceneObject& object) {
    if (const Renderer* renderer = object.Get<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        _x_bounds.min = std::min(_x_bounds.min, bounds.min.x);
        _x_bounds.max = std::max(_x_bounds.max, bounds.max.x);
        _y_bounds.max = std::max(_y_bounds.max, bounds.max.y);
    }
}

void LevelDeserializer::SetMaterial(CastleBlock& block, BlockMaterial material) const {
    // Flesh has no material info of its own; the block keeps the look and info of its template.
    if (material == BlockMaterial::Flesh) {
        return;
    }
    // Set before the renderer is looked at, so a block without a MeshRenderer still gets its info.
    block.info = GetMaterialInfoByType(material);
    auto* renderer = block.Get<MeshRenderer>();
    if (!renderer || !block.info) {
        return;
    }
    renderer->SetSharedMaterial(block.info->tone1Material);
    if (material == BlockMaterial::Glass) {
        renderer->castShadows = renderer->receiveShadows = false;
    }
}

const std::shared_ptr<BlockMaterialInfo>& LevelDeserializer::GetMaterialInfoByType(BlockMaterial material) const {
    switch (material) {
        case BlockMaterial::Stone:
            return stoneMaterialInfo;
        case BlockMaterial::Metal:
            return metalMaterialInfo;
        case BlockMaterial::Glass:
            return glassMaterialInfo;
        case BlockMaterial::Bomb:
            return bombMaterialInfo;
        // Wood also stands in for any value not listed above. The result refers to this loader's
        // own field and may hold null, which SetMaterial allows for.
        default:
            return woodMaterialInfo;
    }
}

SceneObject* LevelDeserializer::ObjectById(int id) const {
    const auto found = _block_ids.find(id);
    // A negative id finds nothing, even if a record was filed under one.
    return id < 0 || found == _block_ids.end() ? nullptr : found->second.Get();
}

RigidBody* LevelDeserializer::RigidbodyById(int id) const {
    const SceneObject* object = ObjectById(id);
    return object ? object->Get<RigidBody>() : nullptr;
}

void LevelDeserializer::UpdateBGDecors(Sublevel& sublevel, LevelBGType bg) {
    // Stores the background actually in force, which for a castle that inherits it differs from
    // the one in its own settings.
    sublevel.bg = bg;
    for (BGDecor* decor : sublevel.Object().FindAll<BGDecor>()) {
        decor->InitDecor(bg);
    }
}

void LevelDeserializer::UpdateLightSources(Sublevel& sublevel, LevelBGType bg) {
    if (IsAfterDark(bg)) {
        return;
    }
    for (const Light* light : sublevel.Object().FindAll<Light>()) {
        light->Object().SetActive(false);
    }
}

void LevelDeserializer::CalcCameraPosition(Sublevel& sublevel) const {
    CameraZoomParams& params = sublevel.cameraZoomParams;
    // Set first, so that a fixed viewpoint, or a scene without a main camera, leaves the seat
    // equal to the position from the file.
    params.seat = params.castlePos;
    const Camera* camera = Camera::Main();
    if (!camera || !params.automatic) {
        return;
    }
    const Vec2 viewPerDistance = camera->ViewSizeAt(1);
    params.castlePos = Viewpoint(viewPerDistance);
    // castlePos fits the player's own screen, while the seat is worked out for the standard shape
    // and so does not vary with the screen's aspect.
    params.seat = Viewpoint({viewPerDistance.y * StandardAspect, viewPerDistance.y});
}

Vec3 LevelDeserializer::Viewpoint(const Vec2& viewPerDistance) const {
    // The larger distance wins, so that both height and width fit. With a view of 2 by 1 per unit,
    // a castle 10 high and 20 wide needs 16.5 for its height and 14.5 for its width; the result is
    // (0, 4.125, -16.5).
    const float distance = std::max(ViewHeights * _y_bounds.max / viewPerDistance.y,
                                    ViewWidths * (_x_bounds.max - _x_bounds.min) / viewPerDistance.x);
    return {0, EyeShare * distance * viewPerDistance.y, -distance};
}

template <class Identified, class Record>
SceneObject* LevelDeserializer::BuildIfSound(SceneObject& parent, const Record& record) {
    const Template original = BlockTemplate(record.prefabName);
    // A missing template counts as no problem here, because CreateBlock finds it missing too and
    // logs it in its own words.
    if (const std::string_view problem = original ? RecordChecks::Problem(record, *original) : ""; !problem.empty()) {
        Log::Warning("Level ", _levelName, ": skipped object ", record.id, " (", record.prefabName, "): ", problem);
        return nullptr;
    }
    SceneObject* object = CreateBlock(parent, record);
    if (!object) {
        return nullptr;
    }
    // Joints and ropes find the bodies they hold by id, so they read with the loader at hand.
    if constexpr (requires { record.Deserialize(*this, *object); }) {
        record.Deserialize(*this, *object);
    } else {
        record.Deserialize(*object);
    }
    // Simple blocks and scenery pass no Identified type; their ids are kept only in the loader's
    // map.
    if constexpr (!std::is_void_v<Identified>) {
        if (auto* part = object->Get<Identified>()) {
            part->id = record.id;
        }
    }
    return object;
}

void LevelDeserializer::BuildCastleBlock(SceneObject& parent, const CastleBlockJsonData& record) {
    SceneObject* object = BuildIfSound<CastleBlock>(parent, record);
    if (!object) {
        return;
    }
    if (auto* block = object->Get<CastleBlock>()) {
        const auto* fragile = object->Get<FragileBlockCombined>();
        // A plain block always takes the record's material. A fragile one takes material and tone
        // unless it denies the swap, and the tone goes on after the material.
        if (!fragile || !fragile->denySwapMaterials) {
            SetMaterial(*block, record.castleBlock.material);
        }
        if (fragile && !fragile->denySwapMaterials) {
            BlockToner::SetTone(block, record.castleBlock.tone);
        }
    }
    // The reset comes after the material is set and before the bounds are measured, so they cover
    // the composite as the reset leaves it.
    if (auto* composite = object->Get<CompositeBlock>()) {
        composite->HardReset();
    }
    UpdateBounds(*object);
}

void LevelDeserializer::BuildBomb(SceneObject& parent, const BombBlockJsonData& record) {
    // No material is applied: a bomb keeps the one from its template.
    if (SceneObject* object = BuildIfSound<CastleBlock>(parent, record)) {
        UpdateBounds(*object);
    }
}

void LevelDeserializer::BuildJoint(SceneObject& parent, const FixedJointJsonData& record) {
    BuildIfSound<JointActor>(parent, record);
}

void LevelDeserializer::BuildRope(SceneObject& parent, const RopeJointJsonData& record) {
    SceneObject* object = BuildIfSound<RopeJointActor>(parent, record);
    if (!object) {
        return;
    }
    // The rope is fitted before it is measured, since the bounds should follow its final shape.
    if (auto* fitter = object->Get<RopeEditorUpdater>()) {
        fitter->UpdateRope_Editor();
    }
    UpdateBounds(*object);
}

template <class Record>
void LevelDeserializer::BuildDialog(SceneObject& parent, std::string_view controller, const Record& record) const {
    // Controllers are looked up by name in any folder. Their records go through no checks and are
    // not filed by id, so no joint can refer to them.
    if (SceneObject* object = Instantiate(Template::Named(controller))) {
        object->SetParent(&parent);
        record.Deserialize(*this, *object);
    }
}

SceneObject* LevelDeserializer::Instantiate(const SceneObject* original) const {
    // A function given to LoadLevel replaces the plain copy for blocks, dialogs and the background
    // alike. It may return null for a block or a dialog, which is then left out.
    return _instantiate_method ? _instantiate_method(original) : Scene::Instantiate(original);
}

}  // namespace pelto
