#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>

#include "castle/blocks/CastleBlock.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {
namespace {

constexpr int ChunkCap = 300;
constexpr int CollapseFrames = 150;
constexpr int DrawnFrames = 9;
/// Frames of the heavy collapse at a full cap that its spread is taken over, so that a few stray ones cannot move it.
constexpr int SpreadFrames = 1000;

using Samples = std::vector<double>;

void Report(std::string_view name, double value) {
    std::cout << name << ' ' << value << std::endl;
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ClockMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double ThreadMilliseconds() {
    return ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// Counts the drawing threads of the software renderer too.
double ProcessMilliseconds() {
    return ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

/// The processor time of the work on this thread: what the game costs, whatever else the machine is doing.
double ProcessorMilliseconds(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

double Percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double Mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

/// A line of the kernel's account of this process, in megabytes.
double Memory(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != key + ":") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

std::string LevelCommand(const char* name) {
    return Concat("level-file ",
                  (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-files" / name).string());
}

/// Blasts along the foot of the castle, from one end to the other.
void Undermine(ScriptRunner& runner, int frame, float halfWidth) {
    constexpr int FramesBetweenBlasts = 10;
    constexpr float TowerPitch = 13;
    const int round = frame / FramesBetweenBlasts;
    if (frame % FramesBetweenBlasts != 0) {
        return;
    }
    for (float x = -halfWidth + TowerPitch * static_cast<float>(round % 4); x <= halfWidth; x += 4 * TowerPitch) {
        runner.Execute(Concat("blast ", x, ' ', 3 + 3 * (round / 4)));
    }
}

struct Collapse {
    int blocks = 0;
    Samples asleep;
    Samples frames;
    Samples atFullCap;
    double insideEngine = 0;
};

/// Each frame's cost in one play of the scene, and whether the chunk cap was full.
struct Play {
    int blocks = 0;
    Samples asleep;
    Samples frames;
    Samples engine;
    std::vector<bool> full;
};

Play PlayOnce(ScriptRunner& runner, const char* level, int chunkCap, float halfWidth, int frames) {
    Engine::GameState().ui.alive_chunk_cap = chunkCap;
    runner.Execute(LevelCommand(level));
    runner.Wait(8);
    Play play{.blocks = static_cast<int>(Scene::FindAll<CastleBlock>().size())};
    const auto frame = [&] { return ProcessorMilliseconds([&] { runner.Step(); }); };
    std::generate_n(std::back_inserter(play.asleep), 60, frame);
    for (int i = 0; i < frames; ++i) {
        const double engineBefore = Physics::TimeSpent().engine;
        play.frames.push_back(ProcessorMilliseconds([&] { Undermine(runner, i, halfWidth); }) + frame());
        play.engine.push_back(1000 * (Physics::TimeSpent().engine - engineBefore));
        play.full.push_back(CastleBlock::CurrentChunkCount() >= chunkCap * 95 / 100);
    }
    return play;
}

/// Plays the same collapse a few times and keeps each frame's cheapest time, so that a moment when the machine is
/// busy with other work does not pass for a hitch. The level and its random draws repeat exactly.
Collapse PlayCollapse(ScriptRunner& runner, const char* level, int chunkCap, float halfWidth,
                      int frames = CollapseFrames) {
    constexpr int Plays = 3;
    Play best = PlayOnce(runner, level, chunkCap, halfWidth, frames);
    Collapse collapse{.blocks = best.blocks};
    for (int play = 1; play < Plays; ++play) {
        const Play next = PlayOnce(runner, level, chunkCap, halfWidth, frames);
        for (const auto& [mine, theirs] : {std::pair(&best.asleep, &next.asleep), std::pair(&best.frames, &next.frames),
                                           std::pair(&best.engine, &next.engine)}) {
            std::ranges::transform(*mine, *theirs, mine->begin(), [](double a, double b) { return std::min(a, b); });
        }
    }
    collapse.asleep = best.asleep;
    collapse.frames = best.frames;
    for (int i = 0; i < frames; ++i) {
        if (best.full[i]) {
            collapse.atFullCap.push_back(best.frames[i]);
        }
    }
    collapse.insideEngine = Mean(best.engine);
    return collapse;
}

Collapse PlayHeavy(ScriptRunner& runner, int frames = CollapseFrames) {
    return PlayCollapse(runner, "Heavy.castle", ChunkCap, 19.5f, frames);
}

double DrawMilliseconds() {
    Graphics::Capture();
    Samples times;
    std::generate_n(std::back_inserter(times), DrawnFrames, [] { return Milliseconds(Graphics::Capture); });
    return Percentile(times, 0.5);
}

/// Returns the milliseconds of a heavy frame without drawing.
double MeasureSimulation(ScriptRunner& runner) {
    const Collapse heavy = PlayHeavy(runner);
    Report("heavy_blocks", heavy.blocks);
    Report("heavy_frame_ms", Mean(heavy.frames));
    Report("frame_over_physics", Mean(heavy.frames) / heavy.insideEngine);
    // The collapse is played again until it has given enough frames at a full cap, each the cheapest of its plays.
    Samples atFullCap = heavy.atFullCap;
    while (atFullCap.size() < SpreadFrames) {
        const Samples more = PlayHeavy(runner).atFullCap;
        if (more.empty()) {
            throw std::runtime_error("The heavy collapse no longer fills the chunk cap");
        }
        std::ranges::copy(more, std::back_inserter(atFullCap));
    }
    Report("full_cap_frames", static_cast<double>(atFullCap.size()));
    Report("full_cap_frame_p99_over_median", Percentile(atFullCap, 0.99) / Percentile(atFullCap, 0.5));
    Report("idle_over_heavy", Mean(heavy.asleep) / Mean(heavy.frames));
    return Mean(heavy.frames);
}

void MeasureDrawing(ScriptRunner& runner, double frameMilliseconds) {
    PlayHeavy(runner, CollapseFrames / 2);
    double lowest = 0;
    for (int level = Quality::Highest; level >= 0; --level) {
        Quality::SetLevel(level);
        lowest = DrawMilliseconds();
        if (level == Quality::Highest) {
            Report("draw_calls", Graphics::LastFrame().drawCalls);
        }
        Report(Concat("fps_quality_", level), 1000 / (lowest + frameMilliseconds));
    }
    for (Canvas* canvas : Scene::FindAll<Canvas>()) {
        canvas->SetEnabled(false);
    }
    Camera::Main()->layers = LayerMask::Of({Consts::CastleLayerID, Consts::ChunkLayerId});
    Report("draw_over_blocks", lowest / DrawMilliseconds());
}

/// The processor time, on every thread of the process, of a frame that a player sees on that screen: the game's step,
/// and what the window does with it, drawing and presenting it or nothing when it shows it already. The median of
/// several.
double ScreenFrameMilliseconds(ScriptRunner& runner) {
    Samples times;
    std::generate_n(std::back_inserter(times), DrawnFrames, [&] {
        const double start = ProcessMilliseconds();
        runner.Step();
        Window::Show();
        return ProcessMilliseconds() - start;
    });
    return Percentile(times, 0.5);
}

/// Each screen against an idle battle, at every quality, so that no screen is slower than the battle is a figure. The
/// screens take turns a few times and each keeps its cheapest figure, as a busy machine slows one turn or another.
void MeasureScreens(ScriptRunner& runner) {
    constexpr int Turns = 3;
    constexpr float SettleSeconds = 3;
    constexpr float BattleSeconds = 8;
    struct Shown {
        const char* name;
        const char* scene;
        const char* then = nullptr;  ///< Once the scene has settled.
        float thenSeconds = SettleSeconds;
    };
    const std::array<Shown, 5> screens{{{"title", "scene WelcomeScreen"},
                                        {"map", "scene LS"},
                                        {"options_over_map", "scene LS", "press Options"},
                                        {"victory", "level Level_2", "finish", 6},
                                        {"idle_battle", "level Level_2"}}};
    std::array<std::array<double, Quality::LevelCount>, screens.size()> times{};
    for (auto& levels : times) {
        levels.fill(std::numeric_limits<double>::infinity());
    }
    for (int turn = 0; turn < Turns; ++turn) {
        for (std::size_t screen = 0; screen < screens.size(); ++screen) {
            // A screen allows anti-aliasing as it opens only at the highest level, as the game's do.
            Quality::SetLevel(Quality::Highest);
            runner.Execute(screens[screen].scene);
            runner.Wait(screen + 1 == screens.size() ? BattleSeconds : SettleSeconds);
            if (screens[screen].then) {
                runner.Execute(screens[screen].then);
                runner.Wait(screens[screen].thenSeconds);
            }
            for (int level = Quality::Highest; level >= 0; --level) {
                Quality::SetLevel(level);
                Window::Show();
                times[screen][level] = std::min(times[screen][level], ScreenFrameMilliseconds(runner));
            }
        }
    }
    const auto& battle = times.back();
    for (int level = Quality::Highest; level >= 0; --level) {
        for (std::size_t screen = 0; screen < screens.size(); ++screen) {
            Report(Concat(screens[screen].name, "_window_frame_ms_quality_", level), times[screen][level]);
        }
        for (std::size_t screen = 0; screen + 1 < screens.size(); ++screen) {
            Report(Concat(screens[screen].name, "_window_over_idle_battle_quality_", level),
                   times[screen][level] / battle[level]);
        }
    }
}

void MeasureMemoryGrowth(ScriptRunner& runner) {
    double afterTwenty = 0;
    for (int battle = 1; battle <= 200; ++battle) {
        runner.Execute("level Level_2");
        runner.Wait(2.5f);
        runner.Execute(Concat("blast ", battle % 7 * 3 - 9, " 4"));
        runner.Wait(0.3f);
        afterTwenty = battle == 20 ? Memory("VmRSS") : afterTwenty;
    }
    Report("rss_growth", Memory("VmRSS") / afterTwenty);
}

enum class Phases { All, Screens, Simulation };

void Measure(Phases phases) {
    // The screens are shown in the game's own window, as a player sees them. Without a display it is drawn offscreen.
    if (!Window::Open("Pelto bench", {1280, 720})) {
        throw std::runtime_error("The bench's window could not be opened");
    }
    std::optional<ScriptRunner> started;
    Report("start_ms", Milliseconds([&] {
               started.emplace(ScriptRunner::Options());
               Graphics::Capture();
           }));
    ScriptRunner& runner = *started;
    runner.Execute("skip-tutorials");
    runner.Execute("scene LS");
    Graphics::Capture();
    if (phases == Phases::Screens) {
        MeasureScreens(runner);
        Report("run_peak_rss_mb", Memory("VmHWM"));
        return;
    }
    Report("level_load_ms", Milliseconds([&] { runner.Execute("level Level_2"); }));
    if (phases == Phases::Simulation) {
        MeasureSimulation(runner);
        return;
    }

    const double heavyFrame = MeasureSimulation(runner);
    MeasureDrawing(runner, heavyFrame);
    Report("growth_600_to_1200",
           Mean(PlayCollapse(runner, "Double.castle", 2 * ChunkCap, 45.5f).frames) / Mean(PlayHeavy(runner).frames));
    MeasureMemoryGrowth(runner);
    MeasureScreens(runner);
    Report("run_peak_rss_mb", Memory("VmHWM"));
}

}  // namespace
}  // namespace pelto

/// Prints one figure a line. Each ratio is taken within this one run, so it holds on a slower or a faster machine.
/// `pelto-bench screens` measures only the screens against an idle battle, `pelto-bench simulation` only the heavy
/// collapse without drawing.
int main(int argc, char** argv) try {
    // A display that the caller names is used, so that the screens may be measured in a real window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string_view phase = argc > 1 ? argv[1] : "";
    pelto::Measure(phase == "screens"      ? pelto::Phases::Screens
                   : phase == "simulation" ? pelto::Phases::Simulation
                                           : pelto::Phases::All);
} catch (const std::exception& failure) {
    pelto::Log::Error(failure.what());
    return 1;
}
