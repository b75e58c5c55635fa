#include "platform/render/Quality.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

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
/// Slow frames must outweigh quick ones by this long, and count for no more than `LongestFrame` each, so that a hitch
/// does not cost the player the shadows. A second of slow frames is as long as a player should look at them.
constexpr float Patience = 1;
constexpr float LongestFrame = 0.15f;
/// Each level down roughly halves what a frame costs, so a machine that is four times too slow drops two levels at once
/// instead of showing the first screen at a few frames a second for several seconds.
constexpr float CostOfALevel = 2;
/// The typical frame is the median of these last ones, which a hitch does not move.
constexpr std::size_t TypicalOf = 7;
/// Seconds after a scene comes in, or the drawing changes level, whose frames are not judged: building and uploading
/// what it draws, and drawing its first pictures, make a quick machine look slow for about that long.
constexpr float SettleSeconds = 1;
/// A typical frame this quick leaves room for the level above, which costs `CostOfALevel` times as much, to be quick.
/// With the display's refresh at 60 a second, a machine that keeps up reads 17 ms.
constexpr float RoomyFrame = SlowFrame / CostOfALevel;
/// Seconds of settled frames with room before a level that was lost comes back. A level that comes back and is lost
/// again stays lost, so that a machine on the edge of it does not swap shadows on and off.
constexpr float RoomSeconds = 5;

struct QualityState {
    int level = Quality::Highest;
    int samples = Levels.back().samples;
    int frameRate = 60;
    bool automatic = true;
    int affordable = Quality::Highest;
    int mayComeBack = Quality::Highest;  ///< The highest level that room in the frames may bring back.
    bool cameBack = false;               ///< Whether `affordable` is a level that came back.
    float slowSeconds = 0;
    float roomSeconds = 0;
    float unsettledSeconds = 0;
    bool changing = false;      ///< The next frame is that of a scene change.
    std::vector<float> recent;  ///< Seconds of the last settled frames, oldest first.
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

int Quality::DrawnLevel() {
    return std::min(state->level, state->affordable);
}
const Quality::Settings& Quality::Current() {
    return Levels[DrawnLevel()];
}
int Quality::AntiAliasing() {
    return state->affordable < state->level ? Current().samples : state->samples;
}
void Quality::SetAntiAliasing(int samples) {
    state->samples = std::max(samples, 0);
}
void Quality::SetAutomatic(bool automatic) {
    state->slowSeconds = 0;
    state->roomSeconds = 0;
    state->recent.clear();
    // Every battle says so again, and a slow machine should not have to prove itself in each.
    if (std::exchange(state->automatic, automatic) != automatic) {
        state->affordable = Highest;
        state->mayComeBack = Highest;
        state->cameBack = false;
    }
}

void Quality::NoteSceneChange() {
    state->changing = true;
    state->unsettledSeconds = SettleSeconds;
    state->slowSeconds = 0;
    state->roomSeconds = 0;
    state->recent.clear();
}

namespace {

float TypicalFrame(std::vector<float> recent) {
    const auto middle = recent.begin() + static_cast<std::ptrdiff_t>(recent.size() / 2);
    std::ranges::nth_element(recent, middle);
    return *middle;
}

/// How many levels down a frame of this length must go to be quick, one at least.
int LevelsToDrop(float typicalSeconds) {
    return std::max(1, static_cast<int>(std::ceil(std::log(typicalSeconds / SlowFrame) / std::log(CostOfALevel))));
}

/// What a change of level draws first is not judged either.
void StartSettling() {
    state->slowSeconds = 0;
    state->roomSeconds = 0;
    state->unsettledSeconds = SettleSeconds;
    state->recent.clear();
}

void DropLevels(int levels) {
    const int drawn = Quality::DrawnLevel();
    if (state->cameBack) {
        state->mayComeBack = drawn - 1;
    }
    state->cameBack = false;
    state->affordable = std::max(0, drawn - levels);
    StartSettling();
}

void ComeBackALevel() {
    ++state->affordable;
    state->cameBack = true;
    StartSettling();
}

}  // namespace

void Quality::NoteFrame(float seconds) {
    if (std::exchange(state->changing, false)) {
        return;
    }
    if (state->unsettledSeconds > 0) {
        state->unsettledSeconds -= seconds;
        return;
    }
    std::vector<float>& recent = state->recent;
    recent.push_back(seconds);
    if (recent.size() > TypicalOf) {
        recent.erase(recent.begin());
    }
    if (!state->automatic) {
        return;
    }
    const bool slow = seconds > SlowFrame;
    state->slowSeconds = std::max(0.0f, state->slowSeconds + (slow ? std::min(seconds, LongestFrame) : -seconds));
    if (state->slowSeconds > Patience) {
        DropLevels(LevelsToDrop(TypicalFrame(recent)));
        return;
    }
    const bool roomy = recent.size() == TypicalOf && TypicalFrame(recent) <= RoomyFrame;
    state->roomSeconds = roomy ? state->roomSeconds + seconds : 0;
    if (state->roomSeconds >= RoomSeconds && state->affordable < std::min(state->level, state->mayComeBack)) {
        ComeBackALevel();
    }
}

int Quality::TargetFrameRate() {
    return state->frameRate;
}
void Quality::SetTargetFrameRate(int framesPerSecond) {
    state->frameRate = std::max(framesPerSecond, 1);
}

}  // namespace pelto
