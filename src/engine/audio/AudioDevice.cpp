/*
 * Plays clips through OpenAL, with a source for each voice and one buffer shared by all voices of
 * a clip. Without an output, Start hands back Voice::None, which the other voice calls skip, so
 * callers need not ask whether a device is open. A clip is decoded when its first voice starts,
 * and OnInput drops the buffer after the clip itself is gone.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

/// An open OpenAL device, and the samples that have been handed to it.
class AudioDevice::Output {
public:
    /// None when `device` is none or refuses the attributes. Takes the device over either way.
    static std::unique_ptr<Output> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        // The output owns the device from here on, so when no context can be made, its destructor
        // closes the device.
        auto output = std::make_unique<Output>();
        output->_device = device;
        output->_context = alcCreateContext(device, attributes);
        if (!output->_context || !alcMakeContextCurrent(output->_context)) return nullptr;
        return output;
    }

    // OpenAL calls act on the current context, so the buffers go first. A context must not be
    // current when it is destroyed, and a device closes only once its contexts are gone.
    ~Output() {
        for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        if (_context) alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* Device() const { return _device; }

    /// A damaged clip gets an empty buffer, so that it is decoded and reported only once.
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        for (const Buffer& buffer : _buffers) {
            // An entry whose clip is gone locks to null and so never matches a living one, even at
            // the same address.
            if (buffer.clip.lock() == clip) return buffer.id;
        }
        const AudioClip::Samples samples = clip->Decode();
        ALuint id = 0;
        alGenBuffers(1, &id);
        // The size is in bytes: a second of stereo at 44100 has 88200 samples and takes 176400.
        alBufferData(id, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip->SampleRate());
        _buffers.push_back({clip, id});
        return id;
    }

    // OpenAL does not delete a buffer that a source still uses, so a voice must be stopped before
    // its clip is let go, as AudioSource::StopWhere does.
    void FreeUnusedBuffers() {
        std::erase_if(_buffers, [](const Buffer& buffer) {
            if (!buffer.clip.expired()) return false;
            alDeleteBuffers(1, &buffer.id);
            return true;
        });
    }

private:
    struct Buffer {
        // Weak, so that a buffer neither keeps its clip alive nor counts as a user in
        // Assets::FreeUnused.
        std::weak_ptr<AudioClip> clip;
        ALuint id = 0;
    };

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::vector<Buffer> _buffers;
};

namespace {

ALuint SourceOf(Voice voice) {
    return static_cast<ALuint>(voice);
}

}  // namespace

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

void AudioDevice::OpenSpeakers() {
    // Nothing is placed in space, so headphones get the mix as it is.
    constexpr ALCint ATTRIBUTES[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (!_output) _output = Output::Open(alcOpenDevice(nullptr), ATTRIBUTES);
    if (!_output) Log::Warning("There is no sound device; the game will be silent.");
}

void AudioDevice::OpenLoopback() {
    constexpr ALCint ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     LOOPBACK_RATE,
                                     0};
    if (!_output) _output = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES);
    if (!_output) Log::Error("The loopback sound device could not be opened.");
}

std::vector<Vec2> AudioDevice::Listen(int frames) {
    std::vector<Vec2> mix(frames, Vec2(0));
    if (_output) alcRenderSamplesSOFT(_output->Device(), mix.data(), frames);
    return mix;
}

Voice AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
    if (!_output) return Voice::None;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return Voice::None;

    const Voice voice{source};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(_output->BufferOf(clip)));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo goes straight to its two speakers
    // Set before playing, so that nothing is heard at the wrong volume or pitch.
    Adjust(voice, settings);
    alSourcePlay(source);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    if (voice == Voice::None) return;
    alSourcef(SourceOf(voice), AL_GAIN, settings.volume);
    alSourcef(SourceOf(voice), AL_PITCH, settings.pitch);
    alSourcei(SourceOf(voice), AL_LOOPING, settings.loops);
}

void AudioDevice::SetPaused(Voice voice, bool paused) {
    // Playing a voice that has ended would start it again.
    if (HasEnded(voice)) return;
    if (paused) {
        alSourcePause(SourceOf(voice));
    } else {
        alSourcePlay(SourceOf(voice));
    }
}

bool AudioDevice::HasEnded(Voice voice) const {
    if (voice == Voice::None) return true;
    // Kept if the query fails, so a voice unknown to OpenAL counts as ended. A paused one does
    // not.
    ALint state = AL_STOPPED;
    alGetSourcei(SourceOf(voice), AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void AudioDevice::Stop(Voice voice) {
    if (voice == Voice::None) return;
    const ALuint source = SourceOf(voice);
    // Deleting a playing source also silences it. Its number may be given out again, so the voice
    // must not be used afterwards.
    alDeleteSources(1, &source);
}

void AudioDevice::OnInput() {
    if (_output) _output->FreeUnusedBuffers();
}

}  // namespace engine
