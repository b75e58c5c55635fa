/*
 * Holds the GLSL that places meshes and lights them, in pieces to be joined into programs. The
 * placement piece turns a vertex and its instance record into a world position, which the depth
 * and the lit vertex shader both use, so a mesh has the same shape in either. The lit vertex
 * shader passes ambient light, sunlight and pattern coordinates on, and the lit fragment shader
 * adds shadow, lamps, paint and fog. `SHADOW_TAPS` and `LAMPS` add varyings, so both stages of a
 * program need the same values. The attribute locations must agree with those that `MeshBuffers`
 * describes.
 */
#pragma once

#include <string_view>

/// The shaders of meshes. Nearly all the light is worked out per vertex, which bevels carry well and which leaves a
/// software rasteriser little to do per pixel. They are compiled with SHADOW_TAPS (0, 1 or 4), LAMPS (0 or 1),
/// MOST_LAMPS and PATTERN_COUNT defined.
namespace pelto::MeshShaders {

/// Mirrors `SceneUniforms`.
inline constexpr std::string_view Scene = R"(
layout(std140) uniform Scene {
    mat4 uViewProjection;
    mat4 uToShadow;
    vec4 uEye;
    vec4 uForward;
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uAmbient[3];  // ground, equator, sky
    vec4 uFogColor;
    vec4 uFog;         // start, 1 / length, lamp count
    vec4 uShadow;      // a texel in the world, a texel in the map, reach
    vec4 uLampPlaces[MOST_LAMPS];  // position, 1 / range squared
    vec4 uLampColors[MOST_LAMPS];
    vec4 uLayouts[PATTERN_COUNT];  // tile size, columns, rows, grain
};
)";

/// What both vertex shaders start with.
inline constexpr std::string_view Placement = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aInset;
layout(location = 9) in mat3x4 iToWorld;

vec3 Turned(vec3 direction) { return vec4(direction, 0.0) * iToWorld; }

vec3 ObjectScale() {
    vec3 x = iToWorld[0].xyz, y = iToWorld[1].xyz, z = iToWorld[2].xyz;
    return max(sqrt(x * x + y * y + z * z), 1e-5);
}

// A fixed bevel gives way on an object too thin to hold it.
float BevelScale(vec3 scale) { return min(1.0, 2.5 * min(scale.x, min(scale.y, scale.z))); }

vec3 WorldPosition(vec3 scale) { return vec4(aPosition + aInset * (BevelScale(scale) / scale - 1.0), 1.0) * iToWorld; }
)";

// Needs the placement piece in front of it, and sets its own `uViewProjection` instead of reading
// the scene block. Bevels keep their width in the world as an object is scaled: at scale 2, an
// inset of 0.1 is changed by the factor 1 / 2 - 1 = -0.5 to 0.05, which the matrix doubles back to
// 0.1. At scale 0.2 the bevel shrinks to 2.5 * 0.2 = half, or 0.05.
inline constexpr std::string_view DepthVertex = R"(
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(WorldPosition(ObjectScale()), 1.0); }
)";

// Writes no colour. The depth comes from the rasteriser alone.
inline constexpr std::string_view DepthFragment = "void main() {}";

// Flat faces divide the normal by the scale squared, since the matrix multiplies the scale in once
// more. Bevels have an inset and keep their shape, so theirs is merely turned. A pattern number of
// `PATTERN_COUNT` or more takes the instance's pattern instead. `Laid` rounds a face to whole
// cells: a half size of 0.45, a tile of 1 and 4 cells give a room of 3.6, so 4 cells fit edge to
// edge. Shadows fade over the last 8 units before their reach, and their lookup is pushed out
// along the normal so that a surface does not shade itself.
inline constexpr std::string_view LitVertex = R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 4) in vec4 aPattern;  // uv, pattern, scale
layout(location = 5) in vec3 aUAxis;
layout(location = 6) in vec3 aVAxis;
layout(location = 7) in vec3 aExtent;
layout(location = 8) in vec2 aFinish;  // gloss, glow
layout(location = 12) in vec4 iColor;
layout(location = 13) in vec4 iEmission;  // and gloss
layout(location = 14) in vec4 iPattern;   // pattern, scale, seed, coverage
layout(location = 15) in vec4 iSwitches;  // unlit, fog, shadowed, double-sided

out vec4 vTile;     // uv, and the distances to the grain's two ends
out vec4 vAmbient;  // and fog
out vec4 vSun;      // and the strength of shadows
flat out vec3 vEmission;
flat out vec3 vCover;  // pattern, alpha, coverage
#if SHADOW_TAPS > 0
out vec3 vShadow;
#endif
#if LAMPS
out vec3 vWorld;
out vec3 vNormal;
out vec3 vAlbedo;
#endif

// Along one axis: a face holds a whole number of cells, and one too small for that shows the middle of a cell.
float Laid(float at, float halfSize, float tile, float cells, float shift) {
    if (cells == 0.0) return at / tile + shift;
    float room = 2.0 * halfSize * cells / tile;
    float cell = room < 0.6 ? 0.5 + at * cells / tile : (0.5 + 0.5 * at / halfSize) * floor(room + 0.5);
    return (cell + floor(shift * cells)) / cells;
}

void LayPattern(vec3 scale) {
    bool inherits = aPattern.z >= float(PATTERN_COUNT);
    vCover.x = inherits ? iPattern.x : aPattern.z;
    vec4 plan = uLayouts[int(vCover.x)];
    float tile = plan.x * aPattern.w * (inherits ? iPattern.y : 1.0);

    vec3 stretch = vec3(length(aUAxis * scale), length(aVAxis * scale), length(cross(aUAxis, aVAxis) * scale));
    vec2 inset = vec2(dot(aInset, aUAxis), dot(aInset, aVAxis));
    vec2 at = (aPattern.xy - inset) * stretch.xy + inset * BevelScale(scale);
    vec3 halfSize = aExtent * stretch;
    vTile.zw = vec2(1.0);
    if (plan.w > 0.0) {
        if (halfSize.z < 0.0 || halfSize.y > halfSize.x * 1.001) {
            at = at.yx;
            halfSize.xy = halfSize.yx;
        }
        bool endGrain = halfSize.z > halfSize.x * 1.05 && halfSize.z > halfSize.y * 2.0;
        vTile.zw = endGrain ? vec2(0.45) : (halfSize.x + vec2(at.x, -at.x)) / max(min(0.7, 0.4 * halfSize.x), 1e-4);
    }
    vec2 shift = fract(iPattern.z * vec2(1.0, 17.0) + dot(aExtent, vec3(0.37, 0.71, 0.13)) * plan.w);
    vTile.xy = vec2(Laid(at.x, halfSize.x, tile, plan.y, shift.x), Laid(at.y, halfSize.y, tile, plan.z, shift.y));
}

void main() {
    vec3 scale = ObjectScale();
    vec3 world = WorldPosition(scale);
    vec3 normal = normalize(Turned(aNormal / (aInset == vec3(0.0) ? scale * scale : scale)));
    vec3 toEye = normalize(uEye.xyz - world);
    if (iSwitches.w > 0.0 && dot(normal, toEye) < 0.0) normal = -normal;
    gl_Position = uViewProjection * vec4(world, 1.0);
    LayPattern(scale);

    vec3 albedo = aColor * iColor.rgb;
    float lit = 1.0 - max(aFinish.y, iSwitches.x);
    float gloss = max(aFinish.x, iEmission.w);
    float facing = dot(normal, uToSun.xyz);
    vec3 ambient = mix(uAmbient[1].rgb, normal.y > 0.0 ? uAmbient[2].rgb : uAmbient[0].rgb, abs(normal.y));
    // Shade deepens a colour, as a painter's would, instead of greying it.
    vec3 deep = albedo * mix(vec3(1.0), albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01)), 0.13);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = edge * edge * edge * (1.0 - abs(normal.y));
    vec3 shaded = deep * ambient * (1.0 + 0.1 * min(facing, 0.3)) + uAmbient[2].rgb * rim * (0.25 * albedo + 0.3 * gloss);
    float half1 = max(dot(normal, normalize(uToSun.xyz + toEye)), 0.0);
    float half2 = half1 * half1;
    float half8 = half2 * half2 * half2 * half2;
    float shine = half8 * half8 * half2 * (0.1 + 1.1 * gloss);
    float depth = dot(world - uEye.xyz, uForward.xyz);

    vAmbient = vec4(mix(albedo, shaded, lit), (depth - uFog.x) * uFog.y * iSwitches.y);
    vSun.rgb = uSunColor.rgb * lit * (albedo + shine) * clamp(facing * 1.2, 0.0, 1.0);
    vSun.a = (uShadow.z - depth) * 0.125 * iSwitches.z;
    vEmission = iEmission.rgb;
    vCover.yz = vec2(iColor.a, iPattern.w);
#if SHADOW_TAPS > 0
    vShadow = (uToShadow * vec4(world + normal * uShadow.x * 1.6, 1.0)).xyz;
#endif
#if LAMPS
    vWorld = world;
    vNormal = normal;
    vAlbedo = albedo * lit;
#endif
}
)";

// Paint is doubled, so a texel of 0.5 leaves the light as it is, and near the ends of a grain the
// factor falls from 2 to 1.5, 1.38 and 1.3. A lamp at half its range gives 0.75 cubed, about 0.42,
// and nothing beyond it. The lamps' sum is compressed, 1 becoming 0.77, so that many lamps do not
// burn out. `uFog.z` must not exceed `MOST_LAMPS`, the size of the arrays it runs through. Colour
// leaves multiplied by alpha, and coverage scales just the alpha written: at 0 the colour stays
// but the alpha is 0.
inline constexpr std::string_view LitFragment = R"(
uniform mediump sampler2DArray uPatterns;
in vec4 vTile;
in vec4 vAmbient;
in vec4 vSun;
flat in vec3 vEmission;
flat in vec3 vCover;
out vec4 oColor;

#if SHADOW_TAPS > 0
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadow;

float Tap(float x, float y) { return texture(uShadowMap, vShadow + vec3(x, y, 0.0) * uShadow.y); }

float Sunlight() {
#if SHADOW_TAPS == 1
    float open = Tap(0.0, 0.0);
#else
    float open = 0.25 * (Tap(-1.0, -0.4) + Tap(0.4, -1.0) + Tap(1.0, 0.4) + Tap(-0.4, 1.0));
#endif
    return mix(1.0, open, clamp(vSun.a, 0.0, 1.0));
}
#else
float Sunlight() { return 1.0; }
#endif

#if LAMPS
in vec3 vWorld;
in vec3 vNormal;
in vec3 vAlbedo;

vec3 Lamplight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < int(uFog.z); ++i) {
        vec3 toLamp = uLampPlaces[i].xyz - vWorld;
        float squared = dot(toLamp, toLamp);
        float reach = max(1.0 - squared * uLampPlaces[i].w, 0.0);
        float facing = dot(vNormal, toLamp) * inversesqrt(squared + 0.01);
        sum += uLampColors[i].rgb * (reach * reach * reach * max(0.4 + 0.6 * facing, 0.0));
    }
    return vAlbedo * sum / (1.0 + 0.3 * sum);
}
#else
vec3 Lamplight() { return vec3(0.0); }
#endif

void main() {
    vec4 paint = texture(uPatterns, vec3(vTile.xy, vCover.x));
    float end = 1.0 - clamp(min(vTile.z, vTile.w), 0.0, 1.0);
    vec3 light = vAmbient.rgb + vSun.rgb * Sunlight() + Lamplight();
    vec3 color = light * paint.rgb * (2.0 - end * end * vec3(0.5, 0.62, 0.7)) + paint.a * light.g + vEmission;
    float alpha = min(vCover.y * (1.0 + paint.a), 1.0);
    oColor = vec4(mix(color, uFogColor.rgb, clamp(vAmbient.a, 0.0, 1.0)), vCover.z) * alpha;
}
)";

}  // namespace pelto::MeshShaders
