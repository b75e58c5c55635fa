#include "platform/render/Quality.h"

#include <algorithm>
#include <array>
#include <bitset>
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
/// Seconds of play after a scene comes in, or the drawing changes level, whose frames are not judged: building and
/// uploading what it draws, and drawing its first pictures, make a quick machine look slow for about that long.
constexpr float SettleSeconds = 1;
/// A typical frame this quick leaves room for the level above, which costs `CostOfALevel` times as much, to be quick.
/// With the display's refresh at 60 a second, a machine that keeps up reads 17 ms.
constexpr float RoomyFrame = SlowFrame / CostOfALevel;
/// Seconds of play in settled frames with room before a level that was lost comes back. A level that comes back and is
/// lost again stays lost, so that a machine on the edge of it does not swap shadows on and off.
constexpr float RoomSeconds = 5;

struct QualityState {
    int level = Quality::Highest;
    int samples = Levels.back().samples;
    int frameRate = 60;
    bool automatic = true;
    int held = -1;  ///< The level that `Hold` keeps, or -1.
    int affordable = Quality::Highest;
    int mayComeBack = Quality::Highest;         ///< The highest level that room in the frames may bring back.
    std::bitset<Quality::LevelCount> cameBack;  ///< The levels that came back since the chooser was switched on.
    float slowSeconds = 0;
    float roomSeconds = 0;
    float unsettledSeconds = 0;
    bool changing = false;      ///< The next frame is that of a scene change.
    std::vector<float> recent;  ///< Seconds of work of the last settled frames, oldest first.
};
Resettable<QualityState> state;

/// What the chooser saw of the frames goes, and the next second of them is not judged: after a scene comes in, the
/// drawing changes level or the chooser is switched, the frames say more of that than of the machine.
void StartSettling() {
    state->slowSeconds = 0;
    state->roomSeconds = 0;
    state->unsettledSeconds = SettleSeconds;
    state->recent.clear();
}

float TypicalFrame(std::vector<float> recent) {
    const auto middle = recent.begin() + static_cast<std::ptrdiff_t>(recent.size() / 2);
    std::ranges::nth_element(recent, middle);
    return *middle;
}

/// How many levels down a frame of this length must go to be quick, one at least.
int LevelsToDrop(float typicalSeconds) {
    return std::max(1, static_cast<int>(std::ceil(std::log(typicalSeconds / SlowFrame) / std::log(CostOfALevel))));
}

void DropLevels(int levels) {
    state->affordable = std::max(0, Quality::DrawnLevel() - levels);
    // The lowest of the levels lost now that had come back bounds what may come back from here on.
    for (int level = state->affordable + 1; level <= Quality::Highest; ++level) {
        if (state->cameBack[static_cast<std::size_t>(level)]) {
            state->mayComeBack = std::min(state->mayComeBack, level - 1);
            break;
        }
    }
    StartSettling();
}

void ComeBackALevel() {
    ++state->affordable;
    state->cameBack.set(static_cast<std::size_t>(state->affordable));
    StartSettling();
}

}  // namespace

int Quality::Level() {
    return state->level;
}

void Quality::SetLevel(int level) {
    if (state->held >= 0) {
        return;
    }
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
    if (state->held >= 0) {
        return;
    }
    StartSettling();
    // The game says so again on every screen, and a slow machine should not have to prove itself on each.
    if (std::exchange(state->automatic, automatic) != automatic) {
        state->affordable = Highest;
        state->mayComeBack = Highest;
        state->cameBack.reset();
    }
}

void Quality::Hold(int level) {
    state->held = -1;
    SetLevel(level);
    SetAutomatic(false);
    state->held = state->level;
}
bool Quality::IsHeld() {
    return state->held >= 0;
}

void Quality::NoteSceneChange() {
    state->changing = true;
    StartSettling();
}

void Quality::NoteFrame(const Frame& frame) {
    if (!frame.camerasDrawn || std::exchange(state->changing, false)) {
        return;
    }
    if (state->unsettledSeconds > 0) {
        state->unsettledSeconds -= frame.seconds;
        return;
    }
    std::vector<float>& recent = state->recent;
    recent.push_back(frame.cost);
    if (recent.size() > TypicalOf) {
        recent.erase(recent.begin());
    }
    if (!state->automatic) {
        return;
    }
    const bool slow = frame.cost > SlowFrame;
    state->slowSeconds = std::max(0.0f, state->slowSeconds + (slow ? std::min(frame.cost, LongestFrame) : -frame.cost));
    if (state->slowSeconds > Patience) {
        DropLevels(LevelsToDrop(TypicalFrame(recent)));
        return;
    }
    const bool roomy = recent.size() == TypicalOf && TypicalFrame(recent) <= RoomyFrame;
    state->roomSeconds = roomy ? state->roomSeconds + frame.seconds : 0;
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
