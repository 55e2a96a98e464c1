#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include <sndfile.h>

#include "engine/audio/AudioDevice.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"

namespace engine {
namespace {

// A file that has lost its end reports an endless length.
constexpr sf_count_t MAX_FRAMES = 10 * 60 * 48000;
// Decoding anything longer at its first play would cost a frame.
constexpr float DECODE_AHEAD_SECONDS = 5;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& path, SF_INFO& format) {
    return {sf_open(path.c_str(), SFM_READ, &format), sf_close};
}

/// Empty unless all the frames are there. Safe on any thread.
AudioClip::Samples ReadSamples(const std::filesystem::path& path, sf_count_t frames) {
    SF_INFO format{};
    const SoundFile file = Open(path, format);
    if (!file) return {};
    AudioClip::Samples samples(frames * format.channels);
    if (sf_readf_short(file.get(), samples.data(), frames) != frames) return {};
    return samples;
}

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Property("Length", &AudioClip::Length);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(std::string_view name) {
    const auto file = Content::Find(fmt::format("sound/{}.ogg", name));
    return file ? std::make_shared<AudioClip>(*file) : nullptr;
}

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    SF_INFO format{};
    if (!Open(_file, format) || format.frames <= 0 || format.frames > MAX_FRAMES || format.channels > 2) {
        throw std::runtime_error(fmt::format("{} is not a whole mono or stereo sound.", _file.string()));
    }
    _frames = format.frames;
    _channels = format.channels;
    _sampleRate = format.samplerate;

    if (Length() > DECODE_AHEAD_SECONDS && Service<AudioDevice>().IsOpen()) {
        _decodedAhead = std::async(std::launch::async, ReadSamples, _file, _frames);
    }
}

AudioClip::Samples AudioClip::Decode() {
    Samples samples = _decodedAhead.valid() ? _decodedAhead.get() : ReadSamples(_file, _frames);
    if (samples.empty()) Log::Error("{} is damaged and stays silent.", _file.string());
    return samples;
}

}  // namespace engine
