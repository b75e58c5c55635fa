#include "platform/render/Quality.h"

#include "platform/base/Resettable.h"

namespace pelto {
namespace {

constexpr std::array<Quality::Settings, Quality::LevelCount> Levels{{
    {.shadowMapSize = 0, .softShadows = false, .pointLights = 2, .blendMipmaps = false, .samples = 0},
    {.shadowMapSize = 1024, .softShadows = false, .pointLights = 4, .blendMipmaps = false, .samples = 0},
    {.shadowMapSize = 2048, .softShadows = true, .pointLights = 8, .blendMipmaps = true, .samples = 0},
    {.shadowMapSize = 2048, .softShadows = true, .pointLights = 12, .blendMipmaps = true, .samples = 4},
}};

struct QualityState {
    int level = Quality::Highest;
    int samples = Levels.back().samples;
    int frameRate = 60;
};
Resettable<QualityState> state;

}  // namespace

int Quality::Level() { return state->level; }

void Quality::SetLevel(int level) {
    state->level = std::clamp(level, 0, Highest);
    state->samples = Current().samples;
}

const Quality::Settings& Quality::Current() { return Levels[state->level]; }
int Quality::AntiAliasing() { return state->samples; }
void Quality::SetAntiAliasing(int samples) { state->samples = std::max(samples, 0); }
int Quality::TargetFrameRate() { return state->frameRate; }
void Quality::SetTargetFrameRate(int framesPerSecond) { state->frameRate = std::max(framesPerSecond, 1); }

}  // namespace pelto
