#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {
namespace {

struct WaitingToDecode {
    std::vector<std::weak_ptr<Texture>> textures;
};

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Property("Width", &Texture::Width).Property("Height", &Texture::Height);
}

std::optional<std::pair<std::string, std::string>> Texture::ReadFile(std::string_view path) {
    for (const std::string_view extension : {".pixels", ".png"}) {
        std::string file = fmt::format("{}{}", path, extension);
        if (std::optional<std::string> bytes = Content::Read(file))
            return std::pair(std::move(*bytes), std::move(file));
    }
    return std::nullopt;
}

std::shared_ptr<Texture> Texture::LoadFile(std::string_view path) {
    std::optional<std::pair<std::string, std::string>> read = ReadFile(path);
    if (!read) return nullptr;
    auto& [bytes, file] = *read;
    const std::optional<glm::ivec2> size = Bitmap::PeekSize(bytes);
    if (!size) throw std::runtime_error(file + ": the picture is damaged");

    auto texture = std::make_shared<Texture>(Bitmap());
    texture->_size = *size;
    texture->_file = std::move(file);
    texture->_undecoded = std::move(bytes);
    texture->_hasMipmaps = true;
    Service<WaitingToDecode>().textures.push_back(texture);
    return texture;
}

void Texture::StartDecoding() {
    std::vector<std::weak_ptr<Texture>>& waiting = Service<WaitingToDecode>().textures;
    const Renderer* renderer = FindService<Renderer>();
    if (!renderer || !renderer->DrawsFrames()) return waiting.clear();
    for (const std::weak_ptr<Texture>& each : waiting) {
        const std::shared_ptr<Texture> texture = each.lock();
        if (!texture || texture->_undecoded.empty()) continue;
        texture->_decoding = std::async(
            std::launch::async, [bytes = std::exchange(texture->_undecoded, {})] { return Bitmap::Decode(bytes); });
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

void Texture::SetPixels(Bitmap pixels) {
    _pixels = std::move(pixels);
    _size = {_pixels.Width(), _pixels.Height()};
    _undecoded.clear();
    _decoding = {};
    _onCard.reset();
}

void Texture::Paste(const Bitmap& patch, int x, int y) {
    const bool fits =
        x >= 0 && y >= 0 && x + patch.Width() <= _pixels.Width() && y + patch.Height() <= _pixels.Height();
    if (!fits || patch.Format() != _pixels.Format()) throw std::out_of_range("The patch does not suit the texture");
    if (patch.Width() == 0) return;

    const int offset = x * (patch.RowBytes() / patch.Width());
    for (int row = 0; row < patch.Height(); ++row) {
        std::copy_n(patch.Row(row), patch.RowBytes(), _pixels.Row(y + row) + offset);
    }
    _staleRowsBegin = _staleRowsBegin == _staleRowsEnd ? y : std::min(_staleRowsBegin, y);
    _staleRowsEnd = std::max(_staleRowsEnd, y + patch.Height());
}

}  // namespace engine
