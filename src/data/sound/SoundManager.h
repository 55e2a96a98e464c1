// The game's one sound player: a source for the current scene's music, and a pool of sources for effects.
// Once a second it starts the next track when one is due, and frees the sources whose effects have ended.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/Singleton.h"
#include "data/sound/AudioCollection.h"
#include "data/sound/Playlist.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

class SoundManager : public engine::Component {
public:
    /// Wherever a source is taken, one that is gone counts as none.
    using Source = engine::Ref<engine::AudioSource>;

    static void Describe(engine::TypeBuilder<SoundManager>& type);
    static engine::Ref<SoundManager> Instance() { return Singleton<SoundManager>::Get(); }

    void OnCreated() override;
    void OnFirstActivation() override;

    /// The effects are there at once and the music follows within a second. Without `musicAutoPlay` the first track
    /// waits for StartMusic.
    void LoadAudioCollection(std::shared_ptr<AudioCollection> collection, EPlaybackStyle playback, bool musicAutoPlay);
    void UnloadAudioCollection() { _audioCollection = nullptr; }
    /// An effect of the current collection, by its clip's name or drawn from a group; none when there is no such one.
    std::shared_ptr<AudioEntry> Load(std::string_view name) const;
    std::shared_ptr<AudioEntry> LoadFromGroup(std::string_view name) const;

    // Effects.

    /// Plays on the source of `location`, over whatever that is playing, or else on a free one of the pool.
    Source PlaySfxAudioEntry(const std::shared_ptr<AudioEntry>& sound, bool loop = false, float delay = 0,
                             engine::Object* location = nullptr);
    /// A bare clip plays once, at once, at the effects' volume, whatever else is asked for.
    Source PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false, float delay = 0, float volume = 1,
                   float pitch = 1, engine::Object* location = nullptr);
    Source GetFreeSfxSource();
    bool IsAudioClipPlaying(std::string_view name) const;
    void StopSFXObject(Source source);
    void StopSFXObject(const engine::Object& location);
    void StopSFX();

    /// For the effects that start from now on.
    float VolumeSfx() const { return _sfxVolume; }
    void SetVolumeSfx(float volume) { _sfxVolume = volume; }

    // Music.

    Source MusicSource() const { return _musicSource; }
    /// Plays the last track from its start.
    void StartMusic();
    void RestartMusic();
    /// It always stops at once.
    void StopMusic(bool immediate = false);
    void MuteMusic(bool mute);
    void PauseMusic(bool pause);
    float VolumeMusic() const { return _musicVolume; }
    void SetVolumeMusic(float volume);

    // Both.

    void Stop();
    void PauseToggle();

    /// Fade a playing source over `time` seconds of the game: up to its present volume, or down to a stop.
    void CrossIn(float time, Source source) { StartRoutine(DoCross(true, time, source)); }
    void CrossOut(float time, Source source) { StartRoutine(DoCross(false, time, source)); }
    engine::Routine DoCross(bool crossIn, float time, Source source);

    /// Makes the entry's clip the source's own and plays it.
    static void PlaySound(engine::AudioSource& source, const AudioEntry& audio, float volume, bool loop, float delay);
    /// Play once, over what the source is playing.
    static void PlaySoundClip(engine::AudioSource& source, const AudioEntry& audio, float volume);
    static void PlaySoundClip(engine::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip,
                              float volume);

private:
    /// An effect that keeps its source busy. Times are the game's, in seconds.
    struct PlayInstance {
        bool ShouldStop() const;

        Source source;
        float timeStarted = 0;
        float length = 0;
    };

    Source ChooseSource(engine::Object* location);
    bool IsBusy(Source source) const;

    engine::Routine PlayMusic();
    void TakeOverCollection();
    void StartNextTrack();
    engine::Routine CleanUpEffects();
    void FreeFinishedSources();

    Source _musicSource;
    int _sfxSourceCount = 1;
    std::vector<Source> _sfxSources;
    std::vector<PlayInstance> _sfxPlayback;
    std::shared_ptr<AudioCollection> _audioCollection;
    std::shared_ptr<AudioEntry> _currentMusicTrack;
    Playlist _playlist;
    bool _paused = false;
    bool _musicMute = false;
    bool _musicStop = false;
    bool _musicForcedChange = true;  // a new collection waits to be taken over
    bool _musicWaitTrigger = false;  // its first track waits for StartMusic
    EPlaybackStyle _musicPlaybackStyle = EPlaybackStyle::NONE;
    float _sfxVolume = 1;
    float _musicVolume = 1;
    float _lastPauseTime = 0;
    float _musicEndMark = 0;  // the game time at which the next track is due
};
