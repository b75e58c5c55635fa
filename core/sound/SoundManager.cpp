/*
 * Plays the game's one-shot sounds, its fire and drill loops and one background loop shared by
 * theme and ambiance. The sources, clip lists and limiters sit on service objects that are looked
 * up when first needed and held in shared state. One-shots pass from a material, card or enum
 * value to a clip, then past an optional limiter to the common source. Changes to the background
 * loop cancel a running fade first, because fade and caller both set its volume.
 */
#include "core/sound/SoundManager.h"

#include "castle/blocks/CastleBlock.h"
#include "core/Engine.h"
#include "core/ServiceObject.h"
#include "core/data/state/DataGameState.h"
#include "core/resources/ResourceFactory.h"
#include "core/sound/SoundListComponent.h"
#include "level/sublevels/Sublevel.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/base/Resettable.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

using LevelSounds = SoundListLevelsComponent;

constexpr float FadeSeconds = 2;
constexpr const char* GameTheme = "game_theme";

/// The ambiance of each `LevelBGType`, by day and by night.
constexpr const char* Ambiances[] = {
    LevelSounds::forest_ambiance,  LevelSounds::forest_night_ambiance,  // Meadow
    LevelSounds::desert_ambiance,  LevelSounds::desert_ambiance,        // Desert
    LevelSounds::snow_ambiance,    LevelSounds::aurora_ambiance,        // Snow
    LevelSounds::volcano_ambiance, LevelSounds::volcano_ambiance,       // Volcano
    LevelSounds::desert_ambiance,  LevelSounds::desert_ambiance,        // Bog
    LevelSounds::forest_ambiance,  LevelSounds::forest_night_ambiance,  // Mountains
    LevelSounds::volcano_ambiance, LevelSounds::volcano_ambiance,       // Islands
};

// The references start empty and are tested before use; an empty one makes the next check search
// again.
struct SoundState {
    Ref<AudioSource> _source;
    Ref<AudioSource> _burn_loop;
    Ref<AudioSource> _drill_loop;
    Ref<AudioSource> _bg_loop;
    Ref<SoundListComponent> _sound_list;
    Ref<LevelSounds> _sound_list_levels;
    Ref<PurifierList> _purifiers;
    TweenHandle _fade_tween;
    LevelSounds _silence;  ///< Stands in for a list whose template is missing.
};
Resettable<SoundState> state;

// Null when there is no limiter list, which PlaySound takes to mean no limit.
SoundManager::Limiter* LimiterNamed(std::string_view name) {
    SoundManager::CheckSoundSources();
    return state->_purifiers ? state->_purifiers->GetByName(name) : nullptr;
}

AudioSource* SourceNamed(SceneObject& root, std::string_view name) {
    const SceneObject* object = root.FindObject(name);
    return object ? object->Get<AudioSource>() : nullptr;
}

bool IsPlaying(const AudioSource* source) {
    return source && source->IsPlaying();
}

// Tells whether this very clip is playing, so that asking for the current music again doesn't
// restart it.
bool IsPlaying(const AudioSource* source, const SoundClip& clip) {
    return IsPlaying(source) && source->clip == clip;
}

void Start(AudioSource& source, SoundClip clip) {
    source.clip = std::move(clip);
    source.Play();
}

// The loop comes as a reference to the slot in the shared state, not as a pointer: on first use
// the check below fills that slot, and a pointer taken earlier would still be null.
void SwitchLoop(const Ref<AudioSource>& loop, const char* clipName, bool play) {
    // Stopping needs no search, since a loop that was never found can't be playing.
    if (play) {
        SoundManager::CheckSoundSources();
    }
    // Also returns when the loop is already in the wanted state, so repeated calls with true don't
    // start the sound over.
    if (!loop || loop->IsPlaying() == play) {
        return;
    }
    if (play) {
        Start(*loop, ResourceFactory::GetSound(clipName));
    } else {
        loop->Stop();
    }
}

// The caller must have made sure that the background loop exists, as it is dereferenced unchecked.
void FadeBackground(float from, float to) {
    AudioSource& loop = *state->_bg_loop;
    // An earlier fade would otherwise go on setting the volume against the new one.
    SoundManager::StopTweens();
    loop.SetVolume(from);
    // Runs on real time, so the fade doesn't depend on the game's time scale.
    state->_fade_tween =
        Tween::Value(loop, from, to, FadeSeconds, [&loop](float volume) { loop.SetVolume(volume); }).SetRealTime();
}

const SoundClips& ImpactSounds(const LevelSounds& sounds, CardType type) {
    switch (type) {
        case CardType::Multistone:
            return sounds.projectile_impact_multistone;
        case CardType::Multibomb:
            return sounds.projectile_impact_multibomb;
        case CardType::Hook:
            return sounds.projectile_impact_hook;
        case CardType::Inferno:
            return sounds.projectile_impact_inferno;
        case CardType::GiantBoulder:
            return sounds.projectile_impact_giant_boulder;
        // Every type without a case above sounds like a stone.
        default:
            return sounds.projectile_impact_stone;
    }
}

}  // namespace

void SoundManager::CheckSoundSources() {
    if (!state->_source) {
        FindSource();
    }
    // Tested apart from the source, because the two live on different service objects and one may
    // be found without the other.
    if (!state->_sound_list_levels) {
        FindSoundListLevels();
    }
}

void SoundManager::FindSource() {
    SceneObject* root = FindOrMakeServiceObject("SoundManager");
    if (!root) {
        return;
    }
    // A child that isn't found leaves its slot null, and the callers then skip that sound.
    state->_source = SourceNamed(*root, "SoundSource");
    state->_burn_loop = SourceNamed(*root, "BurnLoop");
    state->_drill_loop = SourceNamed(*root, "DrillLoop");
    state->_bg_loop = SourceNamed(*root, "BGLoop");
    state->_sound_list = root->Get<SoundListComponent>();
}

void SoundManager::FindSoundListLevels() {
    if (const SceneObject* root = FindOrMakeServiceObject("SoundListLevels")) {
        state->_sound_list_levels = root->Get<LevelSounds>();
        // The limiters sit on the same object as the level clips, so one search fills both.
        state->_purifiers = root->Get<PurifierList>();
    }
}

const SoundListLevelsComponent& SoundManager::LevelSoundList() {
    CheckSoundSources();
    return state->_sound_list_levels ? *state->_sound_list_levels : state->_silence;
}

SoundManager::Limiter* SoundManager::purifier_trebuchet() {
    return LimiterNamed("trebuchet");
}

SoundManager::Limiter* SoundManager::purifier_projectile_impact() {
    return LimiterNamed("projectile_impact");
}

void SoundManager::PlayOneShot(Sounds sound) {
    // FindSource fills the interface list as well, so the test below sees it on the very first
    // call.
    if (!state->_source) {
        FindSource();
    }
    if (state->_sound_list) {
        PlayOneShot(state->_sound_list->ClipOf(sound));
    }
}

void SoundManager::PlayOneShot(const SoundClip& clip) {
    if (!state->_source) {
        FindSource();
    }
    if (state->_source) {
        state->_source->PlayOneShot(clip);
    }
}

void SoundManager::PlayRandomShot(const SoundClips& list) {
    // There is nothing to pick from an empty group.
    if (!list.empty()) {
        PlayOneShot(CosmeticRandom::Pick(list));
    }
}

void SoundManager::PlaySound(const SoundClips& list, Limiter* limiter) {
    // The limiter is asked before a clip is picked; when it isn't available, the sound is dropped,
    // not delayed.
    if (!limiter || limiter->Available()) {
        PlayRandomShot(list);
    }
}

void SoundManager::PlaySound(const SoundClip& clip, Limiter* limiter) {
    if (!limiter || limiter->Available()) {
        PlayOneShot(clip);
    }
}

void SoundManager::PlayCrush(const CastleBlock& block) {
    // A block without info has no known material and breaks silently.
    if (block.info) {
        PlayCrush(block.info->material);
    }
}

void SoundManager::PlayCrush(BlockMaterial material) {
    const LevelSounds& sounds = LevelSoundList();
    switch (material) {
        case BlockMaterial::Wood:
            return PlaySound(sounds.crush_wood, LimiterNamed("wood"));
        case BlockMaterial::Stone:
            return PlaySound(sounds.crush_stone, LimiterNamed("stone"));
        case BlockMaterial::Metal:
            return PlaySound(sounds.crush_metal, LimiterNamed("metal"));
        case BlockMaterial::Glass:
            return PlaySound(sounds.crush_glass, LimiterNamed("glass"));
        default:
            return;
    }
}

void SoundManager::PlayImpactSound(const Projectile& projectile, bool ground) {
    const LevelSounds& sounds = LevelSoundList();
    // The ground comes before the type: a Multibomb that lands on grass plays the bounce sound,
    // and one that hits a block plays its own impact.
    PlaySound(ground ? sounds.projectile_bounce_grass_dirt : ImpactSounds(sounds, projectile.type),
              purifier_projectile_impact());
}

void SoundManager::PlayBounceSound(const CastleBlock* block) {
    if (!block || !block->info) {
        return;
    }
    const LevelSounds& sounds = LevelSoundList();
    switch (block->info->material) {
        case BlockMaterial::Wood:
            return PlaySound(sounds.projectile_bounce_wood, purifier_projectile_impact());
        case BlockMaterial::Stone:
            return PlaySound(sounds.projectile_bounce_stone, purifier_projectile_impact());
        case BlockMaterial::Metal:
            return PlaySound(sounds.projectile_bounce_metal, purifier_projectile_impact());
        // Other materials give no bounce sound, glass among them, although it has a crush sound.
        default:
            return;
    }
}

void SoundManager::PlayFire(bool play) {
    SwitchLoop(state->_burn_loop, LevelSounds::burn_loop, play);
}

bool SoundManager::IsFirePlaying() {
    return IsPlaying(state->_burn_loop);
}

void SoundManager::PlayDrill(bool play) {
    SwitchLoop(state->_drill_loop, LevelSounds::drill_loop, play);
}

void SoundManager::StopAllLoops() {
    StopAudioSource(state->_burn_loop);
    StopAudioSource(state->_drill_loop);
}

void SoundManager::StopAudioSource(AudioSource* audio) {
    if (IsPlaying(audio)) {
        audio->Stop();
        // Letting go of the clip means that the stopped source no longer keeps it loaded.
        audio->clip = nullptr;
    }
}

void SoundManager::PlayGameTheme() {
    const DataStateUI& settings = Engine::GameState().ui;
    if (settings.musicOff || settings.soundOff) {
        return;
    }
    CheckSoundSources();
    AudioSource* loop = state->_bg_loop;
    if (!loop) {
        return;
    }
    // A fade may have left the loop quiet, or still be under way.
    StopTweens();
    loop->SetVolume(1);
    // A theme that is already playing carries on from where it is, with only its volume restored.
    if (const SoundClip theme = ResourceFactory::GetSound(GameTheme); !IsPlaying(loop, theme)) {
        StopAmbiance();
        Start(*loop, theme);
    }
}

void SoundManager::PlayAmbiance(bool fade_in) {
    const Sublevel* sublevel = Engine::CurrentSublevel();
    if (!sublevel || Engine::GameState().ui.musicOff) {
        return;
    }
    CheckSoundSources();
    AudioSource* loop = state->_bg_loop;
    const SoundClip clip = GetBGAmbiance(sublevel->bg);
    // With no clip for this background, whatever is playing goes on.
    if (!loop || !clip || IsPlaying(loop, clip)) {
        return;
    }
    StopTweens();
    StopAmbiance();
    if (fade_in) {
        // Sets the volume to 0 before the loop starts below, so its first moment isn't heard at
        // full volume.
        FadeBackground(0, 1);
    } else {
        loop->SetVolume(1);
    }
    Start(*loop, clip);
    // The source now holds the new clip itself, so the cache can be emptied to release sounds that
    // nothing else uses.
    ResourceFactory::ClearSoundCaches();
}

void SoundManager::FadeOutAmbiance() {
    if (IsPlaying(state->_bg_loop)) {
        // Only the volume falls; the loop keeps its clip and isn't stopped at the end.
        FadeBackground(1, 0);
    }
}

SoundClip SoundManager::GetBGAmbiance(LevelBGType bg_type) {
    // The value already counts day and night separately, so it indexes the table directly: 4 is
    // snow by day, and 5 is snow by night, the aurora loop. From 14 on there is no entry and the
    // clip is null.
    const auto index = static_cast<size_t>(bg_type);
    return index < std::size(Ambiances) ? ResourceFactory::GetSound(Ambiances[index]) : nullptr;
}

void SoundManager::StopTweens() {
    state->_fade_tween.Cancel();
}

void SoundManager::StopAmbiance() {
    StopAudioSource(state->_bg_loop);
}

void SoundManager::UpdateState() {
    const DataStateUI& settings = Engine::GameState().ui;
    // A time scale of 0 mutes as well, so this has to be called again once the game runs on.
    Audio::SetMasterVolume(settings.soundOff || Clock::TimeScale() == 0 ? off_volume : on_volume);
    CheckSoundSources();
    // Only stops music. After it is switched back on, PlayGameTheme or PlayAmbiance has to start
    // it.
    if (settings.musicOff) {
        StopAmbiance();
    }
}

}  // namespace pelto
