// Plays its clip, and any number of one-shots over it, all at the source's volume and pitch.
// It runs on real time, so the time scale does not touch it, and whether it is playing follows the engine's clock and
// never the device. Disabling it, or its object, stops it; while it is disabled it starts nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    AudioSource();

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Changing the clip stops the old one; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// A factor on the speed: at 2 a clip is an octave higher and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// Of the clip only; one-shots never loop.
    bool Loops() const { return _loops; }
    void SetLoops(bool loops);

    /// A muted source goes on playing unheard.
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Starts the clip from its beginning, after `delay` seconds, and ends a pause.
    void Play(float delay = 0);
    /// Plays `clip` once over whatever else the source plays.
    void PlayOneShot(std::shared_ptr<AudioClip> clip);

    /// Holds everything that is playing, a delay included. Does nothing when nothing is.
    void Pause();
    void Resume();
    /// Stops the clip and the one-shots, and ends a pause.
    void Stop();

    /// True also while it is paused or waits out a delay.
    bool IsPlaying() const;
    bool IsPaused() const { return _pausedAt.has_value(); }

    void OnLoaded() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }
    /// A minimised game is silent, and takes up its sounds where it left them.
    void OnAppPause(bool paused) override;

private:
    /// Times are on the real clock, and are moved on by the length of each pause.
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        bool isOneShot = false;
        double startsAt = 0;
        double endsAt = 0;           // of the present round, when it loops
        std::optional<Voice> voice;  // none until the delay is over
    };

    double Now() const;
    bool Repeats(const Playback& playback) const { return _loops && !playback.isOneShot; }
    VoiceSettings SettingsFor(const Playback& playback) const;

    void Begin(std::shared_ptr<AudioClip> clip, bool isOneShot, float delay);
    void CatchUp();
    void AdjustVoices();
    void PauseVoices(bool paused);
    template <class Predicate>
    void StopWhere(Predicate matches);

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loops = false;
    bool _muted = false;

    std::vector<Playback> _playbacks;
    std::optional<double> _pausedAt;
    bool _pausedWithApp = false;
};

}  // namespace engine
