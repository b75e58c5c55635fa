#pragma once

/// How much drawing may cost. It starts at the highest level.
namespace pelto::Quality {

inline constexpr int LevelCount = 4;
inline constexpr int Highest = LevelCount - 1;

struct Settings {
    int shadowMapSize;  ///< Texels across; 0 for no shadows.
    bool softShadows;
    int pointLights;
    bool blendMipmaps;
    int samples;  ///< Of anti-aliasing; 0 for none.
};

int Level();
/// Clamped to the levels that exist. Anti-aliasing goes back to that level's own.
void SetLevel(int level);
inline bool IsHighest() {
    return Level() == Highest;
}
/// The level whose settings `Current` gives: `Level`, or a lower one that the machine affords.
int DrawnLevel();
const Settings& Current();

int AntiAliasing();
void SetAntiAliasing(int samples);

/// While automatic, which it is at first, a machine that cannot keep up draws with the settings of lower levels: after
/// a second of slow frames, as many levels lower as the typical frame is too slow for. `Level` stays as it was. A level
/// lost comes back, one at a time, once the frames have had room for it for a few seconds; one that is lost again after
/// coming back stays lost. Switch it off when the player picks a level by hand.
void SetAutomatic(bool automatic);
/// Draws at this level from now on, whatever `SetLevel` and `SetAutomatic` ask for and however slow the machine is,
/// so that the drawing of one level can be looked at on every screen. Until the next `Runtime::Reset`.
void Hold(int level);
bool IsHeld();

/// What the window saw of a frame it presented or kept.
struct Frame {
    float cost = 0;     ///< Seconds of work, less the wait for its turn at the target frame rate.
    float seconds = 0;  ///< Real seconds since the frame before, the wait included.
    /// False for a frame laid from a popup's picture or not drawn at all, which says nothing of the machine's drawing
    /// and is not judged.
    bool camerasDrawn = true;
};
void NoteFrame(const Frame& frame);
/// The main loop tells it of each frame that changes the scene, or waits to. That frame and the second after it are
/// not judged, for they say more of the scene coming in than of the machine.
void NoteSceneChange();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace pelto::Quality
