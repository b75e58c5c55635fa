/*
 * Fills the image with the target level's thumbnail on creation; with no target level, the image
 * keeps the sprite it has.
 */
#include "core/resources/ThumbnailLoader.h"

#include "core/Engine.h"
#include "core/resources/ResourceFactory.h"
#include "platform/ui/Image.h"

namespace pelto {

void ThumbnailLoader::Describe(Fields& fields) {
    fields("thumbnail", thumbnail);
}

void ThumbnailLoader::OnCreate() {
    if (!Engine::TargetLevelName().empty()) {
        thumbnail->sprite = ResourceFactory::GetLevelThumbnail(Engine::TargetLevelName());
    }
}

}  // namespace pelto
