// Where sound comes out, as the service Service<AudioDevice>(). It is silent until it is opened, and nothing in the
// game can tell: AudioSource keeps its own time and only has the device follow.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class AudioClip;

/// One clip sounding on the device. Everything done to Voice::None is ignored.
enum class Voice : unsigned { None };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loops = false;
};

class AudioDevice : public System {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    AudioDevice();
    ~AudioDevice() override;

    /// Opens the system's speakers, or logs a warning and stays silent.
    void OpenSpeakers();
    /// Mixes into memory instead, as far as Listen asks.
    void OpenLoopback();
    bool IsOpen() const { return _output != nullptr; }

    /// The next `frames` of the loopback's mix, left in x and right in y.
    std::vector<Vec2> Listen(int frames);

    /// None when the device is closed or has no voice to spare. Every voice must be stopped in the end.
    Voice Start(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    void SetPaused(Voice voice, bool paused);
    bool HasEnded(Voice voice) const;
    void Stop(Voice voice);

    /// Frees the samples of clips that are gone.
    void OnInput() override;

private:
    class Output;

    std::unique_ptr<Output> _output;
};

}  // namespace engine
