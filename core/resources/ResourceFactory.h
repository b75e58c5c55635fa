#pragma once

#include "platform/scene/Template.h"

namespace pelto {

class AudioClip;
class Material;
class Sprite;

/// The door to the packaged content. Each cache is keyed by the name alone, without the sub-folder, and what is missing
/// is simply null. A name from a level file or a save cannot lead outside the content.
namespace ResourceFactory {

inline constexpr std::size_t MaxJsonCacheSize = 1;
inline constexpr char RESOURCES_PREFABS_PATH[] = "Prefabs";
inline constexpr char RESOURCES_DATA_PATH[] = "Data";
inline constexpr char RESOURCES_MATERIALS_PATH[] = "Materials";
inline constexpr char RESOURCES_SOUNDS_PATH[] = "Sounds";
inline constexpr char RESOURCES_TEXTURES_PATH[] = "Textures";
inline constexpr char RESOURCES_LEVEL_THUMBNAILS_PATH[] = "Data/Levels/Thumbnails";

std::string BuildPath(std::string_view dir, std::string_view subdir, std::string_view name);

/// Asked for without a sub-folder, these three are found in whichever one they are filed under.
Template GetPrefab(std::string_view name, std::string_view subdir = {});
std::shared_ptr<AudioClip> GetSound(std::string_view name, std::string_view subdir = {});
std::shared_ptr<Material> GetMaterial(std::string_view name, std::string_view subdir = {});

std::optional<std::string> GetJson(std::string_view name, std::string_view subdir = {});
/// A sheet is one sprite, or a folder of them in the order of their names.
std::vector<std::shared_ptr<Sprite>> GetTextureSprites(std::string_view name, std::string_view subdir = {});
/// The sprites of the sheet at a full path, uncached.
std::vector<std::shared_ptr<Sprite>> LoadSheet(std::string_view path);
std::shared_ptr<Sprite> GetLevelThumbnail(std::string_view name, std::string_view subdir = {});

void ClearJsonCaches();
void ClearSoundCaches();
/// Forgets everything but the templates of pools that have made instances.
void ClearCaches();

}  // namespace ResourceFactory
}  // namespace pelto
