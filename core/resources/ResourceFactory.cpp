/*
 * Finds assets by name and keeps them in one cache per kind, so that repeated requests skip the
 * file lookup. Most getters go through Cached, which loads on a miss; JSON has its own path with a
 * size limit, and level thumbnails are not cached. Clearing drops the caches' hold on assets,
 * except for templates that object pools still copy from.
 */
#include "core/resources/ResourceFactory.h"

#include "core/pool/ObjectPool.h"
#include "core/pool/Recycle.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Resettable.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace pelto::ResourceFactory {
namespace {

// The transparent comparison lets a string_view be looked up without building a std::string.
template <class T>
using Cache = std::map<std::string, T, std::less<>>;

struct Caches {
    Cache<Template> prefabs;
    Cache<std::shared_ptr<Material>> materials;
    Cache<std::shared_ptr<AudioClip>> sounds;
    Cache<std::string> json;
    Cache<std::vector<std::shared_ptr<Sprite>>> textures;
};
Resettable<Caches> caches;

// The loader runs only on a miss, and its result is stored even when it is null or empty, so a
// missing asset is not searched for again until the cache is cleared. The key is the name alone,
// without the subdirectory, so within one cache a name must stand for one asset.
template <class T>
T Cached(Cache<T>& cache, std::string_view name, auto load) {
    const auto found = cache.find(name);
    return found != cache.end() ? found->second : cache.emplace(name, load()).first->second;
}

template <class T>
std::shared_ptr<T> GetShared(Cache<std::shared_ptr<T>>& cache, std::string_view root, std::string_view name,
                             std::string_view subdir) {
    return Cached(cache, name, [&] {
        return Resources::Load<T>(subdir.empty() ? Resources::FileNamed(root, name)
                                                 : Resources::FileAt(BuildPath(root, subdir, name)));
    });
}

// Counts the instances that the pool has made, not those parked, so a template also stays while
// all its instances are in use.
bool IsPooled(const Template& prefab) {
    const Recycle* recycle = prefab ? prefab->Get<Recycle>() : nullptr;
    return recycle && ObjectPool::GetInstanceCount(recycle->pool_name) > 0;
}

}  // namespace

// Leaves out the empty part: "a", "b", "c" give "a/b/c", and "a", "", "c" give "a/c".
std::string BuildPath(std::string_view dir, std::string_view subdir, std::string_view name) {
    return Concat(dir, '/', subdir, subdir.empty() ? "" : "/", name);
}

Template GetPrefab(std::string_view name, std::string_view subdir) {
    return Cached(caches->prefabs, name, [&] {
        return subdir.empty() ? Template::Named(name)
                              : Template::AtPath(BuildPath(RESOURCES_PREFABS_PATH, subdir, name));
    });
}

std::shared_ptr<AudioClip> GetSound(std::string_view name, std::string_view subdir) {
    return GetShared(caches->sounds, RESOURCES_SOUNDS_PATH, name, subdir);
}

std::shared_ptr<Material> GetMaterial(std::string_view name, std::string_view subdir) {
    return GetShared(caches->materials, RESOURCES_MATERIALS_PATH, name, subdir);
}

std::optional<std::string> GetJson(std::string_view name, std::string_view subdir) {
    if (const auto found = caches->json.find(name); found != caches->json.end()) {
        return found->second;
    }
    const auto file = Resources::FileAt(BuildPath(RESOURCES_DATA_PATH, subdir, name));
    // Only a file with the .json extension is read. A failure is not cached, so the next request
    // looks again.
    std::optional<std::string> text = file && file->extension() == ".json" ? Resources::ReadFile(*file) : std::nullopt;
    if (text) {
        // A full cache is emptied whole before the new text goes in, rather than dropping single
        // entries.
        if (caches->json.size() >= MaxJsonCacheSize) {
            ClearJsonCaches();
        }
        caches->json.emplace(name, *text);
    }
    return text;
}

std::vector<std::shared_ptr<Sprite>> GetTextureSprites(std::string_view name, std::string_view subdir) {
    return Cached(caches->textures, name, [&] { return LoadSheet(BuildPath(RESOURCES_TEXTURES_PATH, subdir, name)); });
}

std::vector<std::shared_ptr<Sprite>> LoadSheet(std::string_view path) {
    std::vector<std::string> paths = Resources::List(path);
    // The path itself is tried after what is listed under it, so a single image works as well as a
    // folder of them. Whatever does not load as a sprite is skipped, and the result may be empty.
    paths.emplace_back(path);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::string& spritePath : paths) {
        if (auto sprite = Resources::Load<Sprite>(Resources::FileAt(spritePath))) {
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

std::shared_ptr<Sprite> GetLevelThumbnail(std::string_view name, std::string_view subdir) {
    const auto file = Resources::FileAt(BuildPath(RESOURCES_LEVEL_THUMBNAILS_PATH, subdir, name));
    // Read from the file on each call, so callers should hold on to the sprite.
    return file ? Sprite::FromFile(*file) : nullptr;
}

void ClearJsonCaches() {
    caches->json.clear();
}

void ClearSoundCaches() {
    caches->sounds.clear();
}

void ClearCaches() {
    // A pool holds only a Ref to its template and copies it for new instances, so a template
    // released here could leave its pool with nothing to copy.
    std::erase_if(caches->prefabs, [](const auto& entry) { return !IsPooled(entry.second); });
    caches->materials.clear();
    ClearJsonCaches();
    caches->textures.clear();
    ClearSoundCaches();
}

}  // namespace pelto::ResourceFactory
