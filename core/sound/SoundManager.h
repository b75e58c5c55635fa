#pragma once

#include "core/budgets/PurifierList.h"
#include "core/sound/SoundListLevelsComponent.h"
#include "core/sound/Sounds.h"

namespace pelto {

class AudioSource;
class CastleBlock;
class Projectile;
enum class BlockMaterial;
enum class LevelBGType;

/// Plays all the game's sounds: one-shots thinned out by rate limiters, the fire and drill loops, and a background loop
/// that carries the theme or the landscape's ambiance. It makes the two scene objects that it needs on first use, so
/// no scene has to set anything up. Whatever is missing is silent.
class SoundManager {
public:
    using Limiter = PurifierList::PurifierData;

    static constexpr float off_volume = 0;
    static constexpr float on_volume = 1;

    SoundManager() = delete;

    /// Good for this frame. Its lists are empty if its template is missing.
    static const SoundListLevelsComponent& LevelSoundList();
    /// These are good for this frame, and null when there is no limit.
    static Limiter* purifier_trebuchet();
    static Limiter* purifier_projectile_impact();

    static void PlayOneShot(Sounds sound);
    static void PlayOneShot(const SoundClip& clip);
    static void PlayRandomShot(const SoundClips& list);
    /// Plays only if the limiter, when there is one, grants it.
    static void PlaySound(const SoundClips& list, Limiter* limiter = nullptr);
    static void PlaySound(const SoundClip& clip, Limiter* limiter = nullptr);

    static void PlayCrush(const CastleBlock& block);
    static void PlayCrush(BlockMaterial material);
    static void PlayImpactSound(const Projectile& projectile, bool ground);
    static void PlayBounceSound(const CastleBlock* block);

    static void PlayFire(bool play);
    static bool IsFirePlaying();
    static void PlayDrill(bool play);
    /// Stops the fire and the drill.
    static void StopAllLoops();
    static void StopAudioSource(AudioSource* audio);

    static void PlayGameTheme();
    /// Starts the ambiance of the current sublevel's landscape, unless it is already playing.
    static void PlayAmbiance(bool fade_in);
    /// Fades the background loop to silence. It goes on playing.
    static void FadeOutAmbiance();
    static SoundClip GetBGAmbiance(LevelBGType bg_type);
    /// Stops a fade where it is.
    static void StopTweens();
    static void StopAmbiance();

    static void UnloadInLS() { StopAllLoops(); }
    static void UnloadInLevel() { StopAmbiance(); }

    /// Applies the player's sound and music settings, and mutes a paused game.
    static void UpdateState();

    static void CheckSoundSources();
    static void FindSource();
    static void FindSoundListLevels();
};

}  // namespace pelto
