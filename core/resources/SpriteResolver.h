#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Sprite;
class SpriteRenderer;

struct SpriteResolution {
    float scale = 1;
    std::string suffix;  ///< Ends the names of this resolution's sheet and sprites.

    void Describe(Fields& fields) {
        fields("scale", scale);
        fields("suffix", suffix);
    }
};

/// Gives its object's image or sprite renderer the sprite of the right resolution from a sheet.
class SpriteResolver final : public Component {
public:
    static constexpr float scaleFactor = 1;

    std::string spriteName;
    std::string assetPath;  ///< Of the sheet, without a suffix: "Textures/Chests".
    std::vector<SpriteResolution> resolutions;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    const SpriteResolution* GetResolution(float scale = scaleFactor, bool fallback = true) const;
    std::shared_ptr<Sprite> GetSprite(const SpriteResolution* resolution) const;
    void Load(const SpriteResolution* resolution);
    void ForceHD() { Force(2); }
    void ForceSD() { Force(1); }
    /// A resolver always has its list of resolutions, if an empty one.
    void Preinitialize() {}

private:
    void FindRenderers();
    void Force(float scale);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> imageRenderer;
};

}  // namespace pelto
