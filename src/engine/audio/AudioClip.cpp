#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <sndfile.h>

#include "engine/audio/AudioDevice.h"
#include "engine/content/Content.h"
#include "engine/core/Bytes.h"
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

/// Empty unless all the frames are there, and no more. Safe on any thread.
AudioClip::Samples ReadSamples(const std::filesystem::path& path, sf_count_t frames) {
    SF_INFO format{};
    const SoundFile file = Open(path, format);
    if (!file) return {};
    AudioClip::Samples samples(frames * format.channels);
    if (sf_readf_short(file.get(), samples.data(), frames) != frames) return {};
    std::array<short, 2> beyond{};
    if (sf_readf_short(file.get(), beyond.data(), 1) != 0) return {};
    return samples;
}

// An Ogg page: the capture pattern, a version, flags, the position of the last sample finished on the page, the
// stream's number, the page's number and checksum, and the sizes of its segments.
constexpr std::string_view OGG_PAGE = "OggS";
constexpr std::size_t OGG_HEADER_BYTES = 27;
constexpr std::size_t OGG_LARGEST_PAGE = OGG_HEADER_BYTES + 255 + 255 * 255;
constexpr unsigned char OGG_FIRST_PAGE = 0x02, OGG_LAST_PAGE = 0x04;
constexpr std::string_view VORBIS_IDENTIFICATION = "\x01vorbis";

struct OggPage {
    unsigned char flags = 0;
    std::int64_t granule = 0;
    std::uint32_t stream = 0;
    std::string_view body;
};

/// The page that starts at `at` and ends within the bytes, if there is one.
std::optional<OggPage> ReadOggPage(std::string_view bytes, std::size_t at) {
    if (bytes.size() < at + OGG_HEADER_BYTES || bytes.substr(at, OGG_PAGE.size()) != OGG_PAGE || bytes[at + 4] != 0) {
        return std::nullopt;
    }
    const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    const std::size_t bodyStart = at + OGG_HEADER_BYTES + segments;
    if (bytes.size() < bodyStart) return std::nullopt;
    std::size_t bodySize = 0;
    for (std::size_t i = 0; i < segments; ++i) bodySize += static_cast<unsigned char>(bytes[at + OGG_HEADER_BYTES + i]);
    if (bytes.size() < bodyStart + bodySize) return std::nullopt;
    return OggPage{.flags = static_cast<unsigned char>(bytes[at + 5]),
                   .granule = ReadLittleEndian<std::int64_t>(bytes, at + 6),
                   .stream = ReadLittleEndian<std::uint32_t>(bytes, at + 14),
                   .body = bytes.substr(bodyStart, bodySize)};
}

struct SoundShape {
    sf_count_t frames = 0;
    int channels = 0;
    int sampleRate = 0;
};

/// Reads the shape of an Ogg Vorbis file from its first page and its last, which is much quicker than setting up its
/// decoder. None when the file is something else or has lost its end.
std::optional<SoundShape> PeekOggVorbis(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(OGG_LARGEST_PAGE, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    const std::optional<OggPage> first = ReadOggPage(head, 0);
    // The identification: the version of the format, which is 0, the channels and the samples a second.
    constexpr std::size_t IDENTIFICATION_BYTES = 16;
    if (!first || !(first->flags & OGG_FIRST_PAGE) || first->body.size() < IDENTIFICATION_BYTES ||
        !first->body.starts_with(VORBIS_IDENTIFICATION) || ReadLittleEndian<std::uint32_t>(first->body, 7) != 0) {
        return std::nullopt;
    }
    const SoundShape shape{.channels = static_cast<unsigned char>(first->body[11]),
                           .sampleRate = static_cast<int>(ReadLittleEndian<std::uint32_t>(first->body, 12))};

    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size <= 0) return std::nullopt;
    const std::streamoff tailStart = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(OGG_LARGEST_PAGE));
    std::string tail(static_cast<std::size_t>(size - tailStart), '\0');
    file.seekg(tailStart);
    if (!file.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return std::nullopt;
    // The last page of the stream ends the file; a page that only looks like one would have to as well.
    for (std::size_t at = tail.rfind(OGG_PAGE); at != std::string::npos;
         at = at ? tail.rfind(OGG_PAGE, at - 1) : std::string::npos) {
        const std::optional<OggPage> last = ReadOggPage(tail, at);
        if (!last || last->body.end() != tail.data() + tail.size()) continue;
        if (!(last->flags & OGG_LAST_PAGE) || last->stream != first->stream || last->granule <= 0) return std::nullopt;
        return SoundShape{.frames = last->granule, .channels = shape.channels, .sampleRate = shape.sampleRate};
    }
    return std::nullopt;
}

/// None when the file holds no sound that the decoder knows.
std::optional<SoundShape> ReadShape(const std::filesystem::path& path) {
    if (std::optional<SoundShape> shape = PeekOggVorbis(path)) return shape;
    SF_INFO format{};
    if (!Open(path, format)) return std::nullopt;
    return SoundShape{.frames = format.frames, .channels = format.channels, .sampleRate = format.samplerate};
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
    const std::optional<SoundShape> shape = ReadShape(_file);
    if (!shape || shape->frames <= 0 || shape->frames > MAX_FRAMES || shape->channels < 1 || shape->channels > 2 ||
        shape->sampleRate <= 0) {
        throw std::runtime_error(fmt::format("{} is not a whole mono or stereo sound.", _file.string()));
    }
    _frames = shape->frames;
    _channels = shape->channels;
    _sampleRate = shape->sampleRate;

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
