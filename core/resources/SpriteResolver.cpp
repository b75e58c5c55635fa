/*
 * Finds the sprite for one scale in a sheet and hands it to the renderers on the same object. On
 * creation it looks up the renderers, then picks a resolution, whose suffix completes the sheet's
 * path. Forcing a scale takes the same route but accepts no substitute resolution.
 */
#include "core/resources/SpriteResolver.h"

#include "core/resources/ResourceFactory.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace pelto {

void SpriteResolver::Describe(Fields& fields) {
    fields("spriteName", spriteName);
    fields("assetPath", assetPath);
    fields("resolutions", resolutions);
}

void SpriteResolver::OnCreate() {
    FindRenderers();
    if (!resolutions.empty()) {
        Load(GetResolution());
    }
}

const SpriteResolution* SpriteResolver::GetResolution(float scale, bool fallback) const {
    // The scale must match exactly. With entries for 1 and 2, asking for 1.5 gives the first
    // entry, whatever its scale, or null when fallback is off.
    if (const auto found = std::ranges::find(resolutions, scale, &SpriteResolution::scale);
        found != resolutions.end()) {
        return &*found;
    }
    if (!fallback || resolutions.empty()) {
        return nullptr;
    }
    Log::Error("The sprite ", spriteName, " doesn't exist at scale ", scale, ", falling back to scale ",
               resolutions[0].scale);
    return &resolutions[0];
}

std::shared_ptr<Sprite> SpriteResolver::GetSprite(const SpriteResolution* resolution) const {
    if (!resolution) {
        return nullptr;
    }
    // With assetPath "Textures/Chests" and a suffix of "_x", the sheet is "Textures/Chests_x", and
    // its sprite may be named with or without that suffix.
    const std::string path = assetPath + resolution->suffix;
    const std::vector<std::shared_ptr<Sprite>> sheet = ResourceFactory::LoadSheet(path);
    if (sheet.empty()) {
        Log::Error("No sprite assets can be found at the path ", path, ". Please be sure to reprocess sprites");
    }
    const auto found = std::ranges::find_if(sheet, [&](const std::shared_ptr<Sprite>& sprite) {
        return sprite->Name() == spriteName || sprite->Name() == spriteName + resolution->suffix;
    });
    return found == sheet.end() ? nullptr : *found;
}

void SpriteResolver::Load(const SpriteResolution* resolution) {
    const std::shared_ptr<Sprite> sprite = GetSprite(resolution);
    if (!sprite) {
        Log::Error("The sprite ", spriteName, " doesn't exist");
    }
    // A null sprite is assigned too, so a failed load replaces the earlier sprite.
    if (spriteRenderer) {
        spriteRenderer->sprite = sprite;
    }
    if (imageRenderer) {
        imageRenderer->sprite = sprite;
    }
}

void SpriteResolver::FindRenderers() {
    spriteRenderer = Get<SpriteRenderer>();
    imageRenderer = Get<Image>();
}

void SpriteResolver::Force(float scale) {
    FindRenderers();
    Load(GetResolution(scale, false));
}

}  // namespace pelto
