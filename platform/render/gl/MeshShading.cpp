/*
 * Compiles a lit program for each number of shadow taps, without and with lamps, paints the
 * patterns into one array texture, and fills the uniform block that these programs read. `Begin`
 * gathers sun, fog, shadow and lamps of one camera, uploads them and keeps the shadow kind and the
 * lamps' reaches. The draw calls choose their program by those two, so `Begin` must come before
 * them, and again when the camera or its light changes.
 */
#include "platform/render/gl/MeshShading.h"

#include "platform/base/Fingerprint.h"
#include "platform/render/Light.h"
#include "platform/render/Lighting.h"
#include "platform/render/Quality.h"
#include "platform/render/Roster.h"
#include "platform/render/gl/MeshBuffers.h"
#include "platform/render/gl/MeshShaders.h"
#include "platform/render/gl/PatternBaker.h"

namespace pelto {
namespace {

constexpr int MostLamps = 12;
// From 256 texels down to 4: the two smallest levels, of 2 and 1, are left out.
constexpr int PatternMipmaps = 7;

/// Mirrors the shaders' `Scene` block.
struct SceneUniforms {
    // Order and sizes must match the block, as the struct is uploaded as it lies in memory.
    Mat4 viewProjection;
    Mat4 toShadow;
    Vec4 eye;
    Vec4 forward;
    Vec4 toSun;
    Vec4 sunColor;
    std::array<Color, 3> ambient;
    Color fogColor;
    // Where the fog starts, one over its length, and the number of lamps in use.
    Vec4 fog;
    // A texel's size in the world, a texel's share of the map, and how far shadows reach.
    Vec4 shadow;
    std::array<Vec4, MostLamps> lampPlaces;
    std::array<Vec4, MostLamps> lampColors;
    std::array<Vec4, PatternCount> layouts;
};

SceneUniforms DescribeScene(const View& view, const Sunlight& sun) {
    const Lighting& lighting = Lighting::Current();
    // A fog from 10 to 60 gives 0.02. The least length of 0.01 avoids a division by zero, and a
    // density of 0 means no fog.
    const float fogDensity = lighting.fog ? 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.01f) : 0;
    SceneUniforms scene{.viewProjection = view.viewProjection,
                        .eye = {view.position, 0},
                        .forward = {view.forward, 0},
                        .toSun = {sun.rotation * -Axis::Forward, 0},
                        .sunColor = {sun.color, 0},
                        .ambient = {lighting.ambientGround, lighting.ambientEquator, lighting.ambientSky},
                        .fogColor = lighting.fogColor,
                        .fog = {lighting.fogStart, fogDensity, 0, 0}};
    for (int i = 0; i < PatternCount; ++i) {
        const PatternLayout layout = LayoutOf(static_cast<Pattern>(i));
        scene.layouts[i] = {layout.tileSize, layout.columns, layout.rows, layout.grain};
    }
    return scene;
}

}  // namespace

Sunlight Sunlight::Current() {
    const Lighting& lighting = Lighting::Current();
    Sunlight sun{FromEuler(lighting.sunRotation), {lighting.sunColor.r, lighting.sunColor.g, lighting.sunColor.b}};
    for (const Light* light : Roster<Light>::All()) {
        if (light->type == LightType::Sun) {
            // Replaces the sun of the lighting settings; among several such lights the last in the
            // roster wins.
            sun = {light->Rotation(), light->Radiance(), light->shadows};
        }
    }
    return sun;
}

MeshShading::MeshShading() : _uniforms(Gl::MakeBuffer()) {
    const std::string vertex = Concat(MeshShaders::Placement, MeshShaders::LitVertex);
    for (size_t kind = 0; kind < ShadowTaps.size(); ++kind) {
        for (const int lamps : {0, 1}) {
            // The array sizes go in as defines, so that the shaders' block keeps step with
            // `SceneUniforms`.
            const std::string prelude =
                Concat("#define SHADOW_TAPS ", ShadowTaps[kind], "\n#define LAMPS ", lamps, "\n#define MOST_LAMPS ",
                       MostLamps, "\n#define PATTERN_COUNT ", PatternCount, MeshShaders::Scene);
            _programs[kind][lamps] = Gl::MakeProgram(prelude, vertex, MeshShaders::LitFragment);
        }
    }
    BakePatterns();
}

void MeshShading::BakePatterns() {
    _patterns = Gl::MakeTexture(Gl::PatternUnit, GL_TEXTURE_2D_ARRAY, GL_REPEAT);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, PatternMipmaps, GL_RGBA8, PatternTexels, PatternTexels, PatternCount);
    for (int layer = 0; layer < PatternCount; ++layer) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, PatternTexels, PatternTexels, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        BakePattern(static_cast<Pattern>(layer)).data());
    }
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

void MeshShading::Begin(const View& view, const Sunlight& sun, const std::optional<ShadowMap::Fit>& shadow,
                        LampChoice& lamps) {
    const Quality::Settings& quality = Quality::Current();
    SceneUniforms scene = DescribeScene(view, sun);
    _shadowKind = 0;
    if (shadow) {
        // An index into `ShadowTaps`, not a number of taps: 2 stands for four taps, 1 for one and
        // 0 for no shadow.
        _shadowKind = quality.softShadows ? 2 : 1;
        scene.toShadow = shadow->toMap;
        scene.shadow = {shadow->texelSize, 1.0f / static_cast<float>(quality.shadowMapSize), shadow->reach, 0};
    }
    _lampReaches.clear();
    for (const auto& [lamp, share] : lamps.Choose(view, std::min(MostLamps, quality.pointLights), Clock::RealNow())) {
        // The size of `_lampReaches` is the next free slot, so the reach is added only after both
        // arrays are written.
        scene.lampPlaces[_lampReaches.size()] = {lamp->Position(), 1 / (lamp->range * lamp->range)};
        scene.lampColors[_lampReaches.size()] = {lamp->Radiance() * share, 0};
        _lampReaches.push_back(lamp->Reach());
    }
    scene.fog.z = static_cast<float>(_lampReaches.size());
    Gl::Upload<SceneUniforms>(GL_UNIFORM_BUFFER, _uniforms, {&scene, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniforms);

    Gl::BindTexture(Gl::PatternUnit, GL_TEXTURE_2D_ARRAY, _patterns);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    quality.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // Taken once the lamps are in the scene, so that a change in them changes the value too.
    _setting = Fingerprint().Add(scene).Add(_shadowKind).Add(quality.blendMipmaps).Value();
}

void MeshShading::DrawTogether(std::span<const MeshBatch> batches) const {
    // Batches drawn together are not tested one by one: a single chosen lamp gives them all the
    // lamp program.
    glUseProgram(_programs[_shadowKind][!_lampReaches.empty()]);
    MeshBuffers::DrawTogether(batches);
}

void MeshShading::Draw(const MeshBatch& batch) const {
    // A batch beyond every lamp's reach is spared the lamp program.
    const bool lamplit =
        std::ranges::any_of(_lampReaches, [&](const Bounds& reach) { return reach.Intersects(batch.bounds); });
    glUseProgram(_programs[_shadowKind][lamplit]);
    MeshBuffers::Draw(batch);
}

}  // namespace pelto
