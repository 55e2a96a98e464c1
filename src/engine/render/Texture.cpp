/*
 * Loads pictures and decides when they are decoded. LoadFile reads only the size; the decoding
 * starts at once on another thread if frames are drawn, or else waits for StartDecoding or the
 * first draw. A file still to be decoded is in _undecoded, and one under way in _decoding, never
 * in both. The device takes finished pictures through NextMade, and SetPixels drops whatever was
 * pending.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view EXTENSIONS[] = {".pixels", ".png"};
// Enough of the start of a file to tell its size.
constexpr std::size_t HEADER_BYTES = 64;
/// The largest sheet of pictures takes a few mebibytes.
constexpr std::uintmax_t MOST_PICTURE_BYTES = 64 * MEBIBYTE;

/// The name in the content and the file of the picture at `path`, whichever kind of file it is.
std::optional<std::pair<std::string, std::filesystem::path>> FindPicture(std::string_view path) {
    // The baked file is looked for first, so it wins where both kinds exist.
    for (const std::string_view extension : EXTENSIONS) {
        std::string name = fmt::format("{}{}", path, extension);
        if (std::optional<std::filesystem::path> file = Content::Find(name)) return std::pair(std::move(name), *file);
    }
    return std::nullopt;
}

// Textures loaded while no frames were drawn, until StartDecoding empties the list. Being weak,
// the pointers keep no texture alive.
struct WaitingToDecode {
    std::vector<std::weak_ptr<Texture>> textures;
};

/// Those whose pictures are being made or are made, until their first draw or their end.
struct Decoding {
    std::vector<std::weak_ptr<Texture>> textures;
};

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Property("Width", &Texture::Width).Property("Height", &Texture::Height);
}

std::optional<std::pair<std::string, std::string>> Texture::ReadFile(std::string_view path) {
    std::optional<std::pair<std::string, std::filesystem::path>> found = FindPicture(path);
    if (!found) return std::nullopt;
    // The qualifier is needed: inside the class, the plain name means this very method.
    std::optional<std::string> bytes = engine::ReadFile(found->second, MOST_PICTURE_BYTES);
    if (!bytes) return std::nullopt;
    return std::pair(std::move(*bytes), std::move(found->first));
}

std::shared_ptr<Texture> Texture::LoadFile(std::string_view path) {
    std::optional<std::pair<std::string, std::filesystem::path>> found = FindPicture(path);
    if (!found) return nullptr;
    auto& [name, file] = *found;
    std::ifstream stream(file, std::ios::binary);
    std::string header(HEADER_BYTES, '\0');
    stream.read(header.data(), static_cast<std::streamsize>(header.size()));
    // A file shorter than the header must not be judged by the zeros that fill the rest.
    header.resize(static_cast<std::size_t>(stream.gcount()));
    const std::optional<glm::ivec2> size = Bitmap::PeekSize(header);
    if (!size) throw std::runtime_error(name + ": the picture is damaged");

    // The constructor goes through SetPixels, which sets the size to that of the empty bitmap and
    // clears the pending file, so the fields are filled in only afterwards.
    auto texture = std::make_shared<Texture>(Bitmap());
    texture->_size = *size;
    texture->_file = std::move(name);
    texture->_undecoded = std::move(file);
    texture->_hasMipmaps = true;
    const Renderer* renderer = FindService<Renderer>();
    if (renderer && renderer->DrawsFrames()) {
        StartDecodingNow(texture);
    } else {
        Service<WaitingToDecode>().textures.push_back(texture);
    }
    return texture;
}

std::optional<Texture::Decoded> Texture::DecodeFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = engine::ReadFile(file, MOST_PICTURE_BYTES);
    std::optional<Bitmap> pixels = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    if (!pixels) return std::nullopt;
    Decoded decoded{.pixels = std::move(*pixels)};
    // Each copy is halved from the one before: a picture 1024 wide gets copies of 512 and 256.
    for (int level = 1; level <= SMALLEST_MIPMAP; ++level) {
        decoded.mipmaps.push_back((decoded.mipmaps.empty() ? decoded.pixels : decoded.mipmaps.back()).Halved());
    }
    return decoded;
}

void Texture::StartDecodingNow(const std::shared_ptr<Texture>& texture) {
    if (texture->_undecoded.empty()) return;
    // The exchange empties _undecoded, so a second call does nothing. The thread gets its own copy
    // of the path and never touches the texture. A future from std::async waits for its thread
    // when it is let go, so a texture that ends while decoding waits too.
    texture->_decoding = std::async(std::launch::async, DecodeFile, std::exchange(texture->_undecoded, {}));
    std::vector<std::weak_ptr<Texture>>& decoding = Service<Decoding>().textures;
    std::erase_if(decoding, [](const std::weak_ptr<Texture>& each) { return each.expired(); });
    decoding.push_back(texture);
}

std::shared_ptr<Texture> Texture::NextMade() {
    std::shared_ptr<Texture> made;
    // One pass both tidies the list and picks the first finished texture. That one leaves the
    // list, so the caller must send it to the card; other finished ones stay for later calls.
    std::erase_if(Service<Decoding>().textures, [&made](const std::weak_ptr<Texture>& each) {
        const std::shared_ptr<Texture> texture = each.lock();
        if (!texture || !texture->_decoding.valid()) return true;  // gone, drawn, or given other pixels
        // Waiting for zero seconds only asks whether the picture is ready, without blocking.
        if (made || texture->_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        made = texture;
        return true;
    });
    return made;
}

void Texture::StartDecoding() {
    std::vector<std::weak_ptr<Texture>>& waiting = Service<WaitingToDecode>().textures;
    const Renderer* renderer = FindService<Renderer>();
    // Textures dropped from the list still know their file and are decoded at their first draw.
    if (!renderer || !renderer->DrawsFrames()) return waiting.clear();
    for (const std::weak_ptr<Texture>& each : waiting) {
        if (const std::shared_ptr<Texture> texture = each.lock()) StartDecodingNow(texture);
    }
    waiting.clear();
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::~Texture() = default;

// Replaces the picture whole, whatever its size. Letting go of the card's copy makes the next draw
// send the new pixels, and a decoding still under way is waited for and its result thrown away.
void Texture::SetPixels(Bitmap pixels) {
    _pixels = std::move(pixels);
    _size = {_pixels.Width(), _pixels.Height()};
    _undecoded.clear();
    _decoding = {};
    _onCard.reset();
}

void Texture::Paste(const Bitmap& patch, int x, int y) {
    // Measured against the pixels held in memory; a file's texture holds none, so no patch with
    // any area fits it.
    const bool fits =
        x >= 0 && y >= 0 && x + patch.Width() <= _pixels.Width() && y + patch.Height() <= _pixels.Height();
    if (!fits || patch.Format() != _pixels.Format()) throw std::out_of_range("The patch does not suit the texture");
    // An empty patch would divide by zero below.
    if (patch.Width() == 0) return;

    // In bytes: a patch 10 wide with 40 bytes to a row has 4 to a pixel, so x = 5 gives 20.
    const int offset = x * (patch.RowBytes() / patch.Width());
    for (int row = 0; row < patch.Height(); ++row) {
        std::copy_n(patch.Row(row), patch.RowBytes(), _pixels.Row(y + row) + offset);
    }
    // Equal ends mean that nothing is stale. Otherwise one range covers all patches since the last
    // draw: rows 10 to 20 and then 40 to 50 give 10 to 50, and the rows between are sent again
    // too.
    _staleRowsBegin = _staleRowsBegin == _staleRowsEnd ? y : std::min(_staleRowsBegin, y);
    _staleRowsEnd = std::max(_staleRowsEnd, y + patch.Height());
}

}  // namespace engine
