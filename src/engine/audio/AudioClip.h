// A sound: content/sound/<name>.ogg, which content refers to by that name.
// Loading reads only its length. It is decoded when there is a device to play it on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    /// The channels' samples in turn.
    using Samples = std::vector<std::int16_t>;

    static void Describe(TypeBuilder<AudioClip>& type);
    static std::shared_ptr<AudioClip> LoadFile(std::string_view name);

    /// Throws when the file holds no mono or stereo sound.
    explicit AudioClip(std::filesystem::path file);

    /// Seconds, at pitch 1.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

    /// Empty, with an error in the log, when the file turns out to be damaged.
    Samples Decode();

private:
    std::filesystem::path _file;
    std::int64_t _frames = 0;
    int _channels = 0;
    int _sampleRate = 0;
    std::future<Samples> _decodedAhead;
};

}  // namespace engine
