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

constexpr float SlowFrame = 1.0f / 26;
/// Slow frames must outweigh quick ones by this long, and count for no more than `LongestFrame` each, so that loading
/// a level does not cost the player the shadows.
constexpr float Patience = 2;
constexpr float LongestFrame = 0.15f;

struct QualityState {
    int level = Quality::Highest;
    int samples = Levels.back().samples;
    int frameRate = 60;
    bool automatic = true;
    int affordable = Quality::Highest;
    float slowSeconds = 0;
};
Resettable<QualityState> state;

}  // namespace

int Quality::Level() {
    return state->level;
}

void Quality::SetLevel(int level) {
    state->level = std::clamp(level, 0, Highest);
    state->samples = Levels[state->level].samples;
}

const Quality::Settings& Quality::Current() {
    return Levels[std::min(state->level, state->affordable)];
}
int Quality::AntiAliasing() {
    return state->affordable < state->level ? Current().samples : state->samples;
}
void Quality::SetAntiAliasing(int samples) {
    state->samples = std::max(samples, 0);
}
void Quality::SetAutomatic(bool automatic) {
    state->slowSeconds = 0;
    // Every battle says so again, and a slow machine should not have to prove itself in each.
    if (std::exchange(state->automatic, automatic) != automatic) {
        state->affordable = Highest;
    }
}

void Quality::NoteFrame(float seconds) {
    const bool slow = state->automatic && seconds > SlowFrame;
    state->slowSeconds = std::max(0.0f, state->slowSeconds + (slow ? std::min(seconds, LongestFrame) : -seconds));
    if (state->slowSeconds > Patience) {
        state->slowSeconds = 0;
        state->affordable = std::max(0, std::min(state->level, state->affordable) - 1);
    }
}

int Quality::TargetFrameRate() {
    return state->frameRate;
}
void Quality::SetTargetFrameRate(int framesPerSecond) {
    state->frameRate = std::max(framesPerSecond, 1);
}

}  // namespace pelto
