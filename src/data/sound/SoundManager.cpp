/*
 * Plays the music and effects of the current audio collection and outlives the scenes. Effects use
 * a pool of sources or the source of a given object, and a list of playback records tells which
 * sources are taken. Two routines do the regular work: one starts the next music track when the
 * last has run its length, the other releases the sources of finished effects. Loading a
 * collection only sets flags; the music routine carries out the change on its next pass.
 */
#include "data/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

using engine::Clock;

namespace {

constexpr int MAX_SFX_SOURCES = 32;
// The pause between passes of both routines, so a finished track or effect may be noticed up to
// about a second late.
constexpr float PASS_SECONDS = 1;

}  // namespace

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
    type.Field("_musicSource", &SoundManager::_musicSource)
        .Field("_sfxSourceCount", &SoundManager::_sfxSourceCount)
        .Property("VolumeSfx", &SoundManager::VolumeSfx, &SoundManager::SetVolumeSfx)
        .Property("VolumeMusic", &SoundManager::VolumeMusic, &SoundManager::SetVolumeMusic)
        .Property("MusicSource", &SoundManager::MusicSource)
        .Method("IsAudioClipPlaying", &SoundManager::IsAudioClipPlaying)
        .Method("StartMusic", &SoundManager::StartMusic)
        .Method("StopMusic", &SoundManager::StopMusic)
        .Method("MuteMusic", &SoundManager::MuteMusic)
        .Method("StopSFX", &SoundManager::StopSFX)
        .Method("Stop", &SoundManager::Stop)
        .Method("PauseToggle", &SoundManager::PauseToggle)
        .Method("CrossIn", &SoundManager::CrossIn)
        .Method("CrossOut", &SoundManager::CrossOut);
}

// Only the first manager to claim the singleton stays; a later one destroys its own object and
// leaves before it builds a pool.
void SoundManager::OnCreated() {
    if (!Singleton<SoundManager>::Claim(*this)) {
        GetObject().Destroy();
        return;
    }
    GetObject().KeepAcrossScenes();
    // Clamped before the pool is filled: a configured 0 still gives one source, and 50 gives 32.
    _sfxSourceCount = std::clamp(_sfxSourceCount, 1, MAX_SFX_SOURCES);
    while (std::ssize(_sfxSources) < _sfxSourceCount) _sfxSources.emplace_back(&GetObject().Add<engine::AudioSource>());
    // Room for every source of the pool and as many on objects, so that an effect starts without allocating.
    _sfxPlayback.reserve(2 * _sfxSources.size());
}

void SoundManager::OnFirstActivation() {
    StartRoutine(PlayMusic());
    StartRoutine(CleanUpEffects());
}

// Groups the effects at once, so they can be played straight away, but leaves the music to
// PlayMusic. A null collection is stored as well: from then on the lookups log an error and the
// music routine starts no track.
void SoundManager::LoadAudioCollection(std::shared_ptr<AudioCollection> collection, EPlaybackStyle playback,
                                       bool musicAutoPlay) {
    _audioCollection = std::move(collection);
    if (!_audioCollection) {
        engine::Log::Error("Invalid audio collection.");
        return;
    }
    _audioCollection->Initialize();
    _musicForcedChange = true;
    _musicPlaybackStyle = playback;
    _musicWaitTrigger = !musicAutoPlay;
}

// The error is logged only when no collection is loaded; a name missing from the collection gives
// null without a message.
std::shared_ptr<AudioEntry> SoundManager::Load(std::string_view name) const {
    if (_audioCollection) return _audioCollection->GetEntry(name);
    engine::Log::Error("Could not load audio '{}'.", name);
    return nullptr;
}

std::shared_ptr<AudioEntry> SoundManager::LoadFromGroup(std::string_view name) const {
    if (_audioCollection) return _audioCollection->GetRandomEntry(name);
    engine::Log::Error("Could not load audio from group '{}'.", name);
    return nullptr;
}

// Gives the source that plays the effect, which the caller can later pass to StopSFXObject, or
// null when nothing was played.
SoundManager::Source SoundManager::PlaySfxAudioEntry(const std::shared_ptr<AudioEntry>& sound, bool loop, float delay,
                                                     engine::Object* location) {
    if (!sound || !sound->Clip()) return nullptr;
    const Source source = ChooseSource(location);
    if (!source) return nullptr;

    // Pool sources are chosen for being free, so only an object's own source can be busy here. The
    // new sound is then laid over the running one, without loop or delay, and the existing record
    // stands for both.
    if (IsBusy(source)) {
        PlaySoundClip(*source, *sound, _sfxVolume);
    } else {
        PlaySound(*source, *sound, _sfxVolume, loop, delay);
        // Counted from when it is heard, or the clean-up would cut a delayed effect short, or silence it outright.
        _sfxPlayback.push_back({source, Clock::GameTime() + std::max(delay, 0.0f), sound->Clip()->Length()});
    }
    return source;
}

// Plays a bare clip once, at the effects volume and with a pitch of 1.
SoundManager::Source SoundManager::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, bool /*loop*/,
                                           float /*delay*/, float /*volume*/, float /*pitch*/,
                                           engine::Object* location) {
    if (!clip) return nullptr;
    const Source source = ChooseSource(location);
    if (!source) return nullptr;

    // A pool source that last played a loop would never be freed.
    if (!location) source->SetLoops(false);
    PlaySoundClip(*source, clip, _sfxVolume);
    // Adds a record only if the source has none, which keeps the list at one record per source at
    // most.
    if (!IsBusy(source)) _sfxPlayback.push_back({source, Clock::GameTime(), clip->Length()});
    return source;
}

SoundManager::Source SoundManager::ChooseSource(engine::Object* location) {
    return location ? location->Find<engine::AudioSource>() : GetFreeSfxSource();
}

// A source is free when no record names it, even if its sound ended earlier; it returns to the
// pool when its record is removed. With the whole pool taken, the new effect is dropped.
SoundManager::Source SoundManager::GetFreeSfxSource() {
    for (const Source source : _sfxSources) {
        if (!IsBusy(source)) return source;
    }
    engine::Log::Error("Not enough sfx audio sources for playback.");
    return nullptr;
}

bool SoundManager::IsBusy(Source source) const {
    return std::ranges::any_of(_sfxPlayback, [source](const PlayInstance& effect) { return effect.source == source; });
}

bool SoundManager::IsAudioClipPlaying(std::string_view name) const {
    return std::ranges::any_of(_sfxPlayback, [name](const PlayInstance& effect) {
        return effect.source && effect.source->Clip() && effect.source->Clip()->Name() == name;
    });
}

// Removing the record frees a pool source immediately, without waiting for the next clean-up pass.
void SoundManager::StopSFXObject(Source source) {
    if (!source) return;
    source->Stop();
    std::erase_if(_sfxPlayback, [source](const PlayInstance& effect) { return effect.source == source; });
}

void SoundManager::StopSFXObject(const engine::Object& location) {
    StopSFXObject(location.Find<engine::AudioSource>());
}

void SoundManager::StopSFX() {
    for (const PlayInstance& effect : _sfxPlayback) {
        if (effect.source) effect.source->Stop();
    }
    _sfxPlayback.clear();
}

// The start time already includes any delay: an effect requested at 10 with a delay of 2 and a
// length of 3 is due to stop at 15.
bool SoundManager::PlayInstance::ShouldStop() const {
    return Clock::GameTime() >= timeStarted + length;
}

engine::Routine SoundManager::CleanUpEffects() {
    while (true) {
        FreeFinishedSources();
        co_await engine::RealSeconds(PASS_SECONDS);
    }
}

// Looped effects keep their source until they are stopped explicitly. Others lose it once they no
// longer play or their length has passed, whichever is seen first. Records whose source is gone
// are simply dropped.
void SoundManager::FreeFinishedSources() {
    std::erase_if(_sfxPlayback, [](const PlayInstance& effect) {
        if (!effect.source) return true;
        if (effect.source->Loops() || (effect.source->IsPlaying() && !effect.ShouldStop())) return false;
        effect.source->SetClip(nullptr);
        return true;
    });
}

// The change of collection comes first, so that the index drawn afterwards belongs to the playlist
// of the collection it is used on. During a pause a new collection is still taken over, but no
// track starts.
engine::Routine SoundManager::PlayMusic() {
    while (true) {
        if (_audioCollection) {
            if (_musicForcedChange) TakeOverCollection();
            if (!_paused && Clock::GameTime() >= _musicEndMark) StartNextTrack();
        }
        co_await engine::Seconds(PASS_SECONDS);
    }
}

// StopMusic sets the stop flag, so the flags are cleared after it. The end mark of 0 lets the
// first track start in the same pass, unless the game is paused.
void SoundManager::TakeOverCollection() {
    StopMusic();
    _playlist = Playlist(_musicPlaybackStyle, static_cast<int>(_audioCollection->GetMusicGroup().size()));
    _musicForcedChange = _musicStop = false;
    _musicEndMark = 0;
}

// When the playlist is over this does nothing, however often it is asked. A track without a clip
// leaves the end mark alone, so the next pass moves on to the following track.
void SoundManager::StartNextTrack() {
    const std::optional<int> index = _playlist.Next();
    if (!index) return;
    _currentMusicTrack = _audioCollection->GetMusicGroup()[*index];
    if (!_musicSource || !_currentMusicTrack || !_currentMusicTrack->Clip()) return;

    PlaySound(*_musicSource, *_currentMusicTrack, _musicVolume, false, 0);
    // A track of 180 seconds started at 100 sets the mark to 280, the time from which the next one
    // may start.
    _musicEndMark = Clock::GameTime() + _currentMusicTrack->Clip()->Length();
    // Without auto-play the first track is put into the source and stopped at once, which gives a
    // later StartMusic a clip to play. The exchange clears the flag, so this happens once for each
    // loaded collection.
    if (std::exchange(_musicWaitTrigger, false)) StopMusic();
}

void SoundManager::StartMusic() {
    RestartMusic();
    _musicStop = false;
}

void SoundManager::RestartMusic() {
    if (_musicSource) _musicSource->Play();
}

// With the current track forgotten, SetVolumeMusic applies the plain volume, without a random
// factor.
void SoundManager::StopMusic(bool /*immediate*/) {
    _currentMusicTrack = nullptr;
    if (_musicSource) _musicSource->Stop();
    _musicStop = true;
}

// A muted track is not stopped, so its end mark remains valid.
void SoundManager::MuteMusic(bool mute) {
    if (!_musicSource) return;
    _musicSource->SetMuted(mute);
    _musicMute = mute;
}

// Resuming moves the end mark by the length of the pause: paused at 50 and resumed at 70, a mark
// of 100 becomes 120. Each resume must follow its own pause, because it counts from the last
// recorded pause time.
void SoundManager::PauseMusic(bool pause) {
    if (!_musicSource) return;
    if (pause) {
        _musicSource->Pause();
        _lastPauseTime = Clock::GameTime();
    } else {
        _musicSource->Resume();
        _musicEndMark += Clock::GameTime() - _lastPauseTime;
    }
}

void SoundManager::SetVolumeMusic(float volume) {
    _musicVolume = volume;
    if (_musicSource)
        _musicSource->SetVolume(volume * (_currentMusicTrack ? _currentMusicTrack->GetRandomisedVolume() : 1));
}

void SoundManager::Stop() {
    StopSFX();
    StopMusic();
}

// The flag also keeps PlayMusic from starting a track while everything is paused.
void SoundManager::PauseToggle() {
    _paused = !_paused;
    PauseMusic(_paused);
    for (const PlayInstance& effect : _sfxPlayback) {
        if (!effect.source) continue;
        if (_paused) {
            effect.source->Pause();
        } else {
            effect.source->Resume();
        }
    }
}

// Fades a source that is already playing: in from 0 to its present volume, or out from that volume
// to 0. With a volume of 0.8 and a time of 2, half a second of fading in reaches 0.2. A time of 0
// skips the loop, and with it the division, and sets the final volume directly.
engine::Routine SoundManager::DoCross(bool crossIn, float time, Source source) {
    if (!source || !source->Clip() || !source->IsPlaying()) co_return;
    const float from = crossIn ? 0 : source->Volume();
    const float to = crossIn ? source->Volume() : 0;
    const float endTime = Clock::GameTime() + time;
    source->SetVolume(from);

    float elapsed = 0;
    while (Clock::GameTime() < endTime) {
        // The music of a new scene is about to take the source over, and must not be faded in the old one's place.
        const bool isReplaced = source == _musicSource && _musicForcedChange;
        if (isReplaced || !source->IsPlaying()) co_return;
        elapsed += Clock::FrameTime();
        source->SetVolume(engine::Lerp(from, to, elapsed / time));
        co_await engine::NextFrame();
        // The source may have disappeared during the wait for the next frame, so it is checked
        // again before use.
        if (!source) co_return;
    }
    // Frame times seldom add up to exactly the fade time, so the final volume is set explicitly.
    source->SetVolume(to);
    // After a fade-out the source stays at volume 0; the play methods set the volume again before
    // each sound.
    if (!crossIn) StopSFXObject(source);
}

// The volume is a product: a base of 0.5, a drawn factor of 1.1 and a manager volume of 0.8 give
// 0.44. Clip, volume, pitch and looping are all set anew, so nothing carries over from the
// source's last sound.
void SoundManager::PlaySound(engine::AudioSource& source, const AudioEntry& audio, float volume, bool loop,
                             float delay) {
    source.SetClip(audio.Clip());
    source.SetVolume(audio.BaseVolume() * audio.GetRandomisedVolume() * volume);
    source.SetPitch(audio.GetRandomisedPitch());
    source.SetLoops(loop);
    source.Play(delay);
}

// Unlike PlaySound, this leaves the source's own clip and loop setting as they are, but volume and
// pitch are changed on the source itself.
void SoundManager::PlaySoundClip(engine::AudioSource& source, const AudioEntry& audio, float volume) {
    source.SetVolume(audio.BaseVolume() * audio.GetRandomisedVolume() * volume);
    source.SetPitch(audio.GetRandomisedPitch());
    source.PlayOneShot(audio.Clip());
}

void SoundManager::PlaySoundClip(engine::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip,
                                 float volume) {
    source.SetVolume(volume);
    // An entry played earlier may have left a varied pitch on the source.
    source.SetPitch(1);
    source.PlayOneShot(clip);
}
