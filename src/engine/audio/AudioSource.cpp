/*
 * Works out on the real clock when each sound starts and ends, and makes the device follow. Begin
 * adds a playback; CatchUp, run from OnFrame and around changes, starts voices whose delay is
 * over, moves loops to their present round and drops what has ended. Playbacks leave the list only
 * through StopWhere, which hands their voices back to the device. Now stands still while the
 * source is paused, and Resume then shifts the times by the length of the pause.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"

namespace engine {
namespace {

constexpr float LOWEST_PITCH = 0.01f;
constexpr float HIGHEST_PITCH = 8;

/// Unlike std::clamp, turns "not a number" into `low`.
float Limited(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    // Fields are bound to the members themselves, past the limits in the setters, so OnLoaded
    // applies those. Play needs a lambda because a member pointer loses the default delay.
    type.Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("loops", &AudioSource::_loops)
        .Field("muted", &AudioSource::_muted)
        .Property("Volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("Pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("IsMuted", &AudioSource::IsMuted, &AudioSource::SetMuted)
        .Property("IsPlaying", &AudioSource::IsPlaying)
        .Property("IsPaused", &AudioSource::IsPaused)
        .Method("Play", [](AudioSource& source) { source.Play(); })
        .Method("Pause", &AudioSource::Pause)
        .Method("Resume", &AudioSource::Resume)
        .Method("Stop", &AudioSource::Stop);
}

template <class Predicate>
void AudioSource::StopWhere(Predicate matches) {
    std::erase_if(_playbacks, [&](const Playback& playback) {
        if (!matches(playback)) return false;
        if (playback.voice) Service<AudioDevice>().Stop(*playback.voice);
        return true;
    });
    // A source is paused only while it holds a playback; otherwise the next sound would start out
    // paused.
    if (_playbacks.empty()) _pausedAt.reset();
}

AudioSource::AudioSource() {
    // A clip and a one-shot over it start without allocating.
    _playbacks.reserve(2);
}

void AudioSource::OnLoaded() {
    _volume = Limited(_volume, 0, 1);
    _pitch = Limited(_pitch, LOWEST_PITCH, HIGHEST_PITCH);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    StopWhere([](const Playback& playback) { return !playback.isOneShot; });
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Limited(volume, 0, 1);
    AdjustVoices();
}

void AudioSource::SetPitch(float pitch) {
    CatchUp();
    const float previous = std::exchange(_pitch, Limited(pitch, LOWEST_PITCH, HIGHEST_PITCH));
    for (Playback& playback : _playbacks) {
        // Only what is left to play is rescaled: 6 seconds left at pitch 1 become 3 at pitch 2. A
        // playback still waiting is measured from its start, so its delay keeps its length.
        const double from = std::max(Now(), playback.startsAt);
        playback.endsAt = from + (playback.endsAt - from) * previous / _pitch;
    }
    AdjustVoices();
}

void AudioSource::SetLoops(bool loops) {
    CatchUp();
    // A clip that is over here but still ringing out on the device goes now, or turning loops on
    // would make it repeat again.
    StopWhere([this](const Playback& playback) { return !playback.isOneShot && playback.endsAt <= Now(); });
    _loops = loops;
    AdjustVoices();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    AdjustVoices();
}

void AudioSource::Play(float delay) {
    StopWhere([](const Playback& playback) { return !playback.isOneShot; });
    Resume();
    Begin(_clip, false, delay);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    Begin(std::move(clip), true, 0);
}

void AudioSource::Pause() {
    if (IsPaused() || !IsPlaying()) return;
    _pausedAt = Now();
    PauseVoices(true);
}

void AudioSource::Resume() {
    if (!IsPaused()) return;
    // Paused at 100 and resumed at 130, a sound due to end at 102 ends at 132, with its 2 seconds
    // still to come.
    const double pauseLength = Clock::PreciseRealTime() - *_pausedAt;
    _pausedAt.reset();
    for (Playback& playback : _playbacks) {
        playback.startsAt += pauseLength;
        playback.endsAt += pauseLength;
    }
    PauseVoices(false);
    CatchUp();
}

void AudioSource::Stop() {
    StopWhere([](const Playback&) { return true; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        _playbacks, [this](const Playback& playback) { return Repeats(playback) || Now() < playback.endsAt; });
}

void AudioSource::OnFrame() {
    if (!_playbacks.empty()) CatchUp();
}

void AudioSource::OnAppPause(bool paused) {
    if (paused) {
        // Remembers whether the source was paused already, so that coming back does not resume a
        // sound the game had paused.
        _pausedWithApp = !IsPaused();
        Pause();
    } else if (_pausedWithApp) {
        Resume();
    }
}

double AudioSource::Now() const {
    return _pausedAt.value_or(Clock::PreciseRealTime());
}

VoiceSettings AudioSource::SettingsFor(const Playback& playback) const {
    return {.volume = _muted ? 0 : _volume, .pitch = _pitch, .loops = Repeats(playback)};
}

void AudioSource::Begin(std::shared_ptr<AudioClip> clip, bool isOneShot, float delay) {
    if (!clip || !IsLive()) return;
    // At 10, with a delay of 1, a 3-second clip at pitch 1.5 runs from 11 to 13. A negative delay
    // counts as none.
    const double startsAt = Now() + std::max(0.0f, delay);
    const double endsAt = startsAt + clip->Length() / _pitch;
    _playbacks.push_back({std::move(clip), isOneShot, startsAt, endsAt});
    CatchUp();
}

void AudioSource::CatchUp() {
    const double now = Now();
    AudioDevice& device = Service<AudioDevice>();
    for (Playback& playback : _playbacks) {
        // Voice::None also fills the optional, so a start that the device refuses is not tried
        // again each frame.
        if (!playback.voice && now >= playback.startsAt && !IsPaused()) {
            playback.voice = device.Start(playback.clip, SettingsFor(playback));
        }
        if (Repeats(playback) && playback.endsAt <= now) {
            const double round = playback.clip->Length() / _pitch;
            // The end moves on by whole rounds: with rounds of 2, an end at 10 and now 15, the
            // remainder is 1 and the new end 16.
            playback.endsAt = now + round - std::fmod(now - playback.endsAt, round);
        }
    }
    // The device runs a little behind the clock: a sound that is over here may ring out there.
    StopWhere([&](const Playback& playback) {
        return playback.endsAt <= now && device.HasEnded(playback.voice.value_or(Voice::None));
    });
}

void AudioSource::AdjustVoices() {
    for (const Playback& playback : _playbacks) {
        if (playback.voice) Service<AudioDevice>().Adjust(*playback.voice, SettingsFor(playback));
    }
}

void AudioSource::PauseVoices(bool paused) {
    for (const Playback& playback : _playbacks) {
        if (playback.voice) Service<AudioDevice>().SetPaused(*playback.voice, paused);
    }
}

}  // namespace engine
