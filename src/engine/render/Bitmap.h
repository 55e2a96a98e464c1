// Pixels in memory, the bottom row first, as textures and the screen have them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

enum class PixelFormat {
    Rgba,      // four bytes, straight alpha
    Coverage,  // one byte, read as white with that alpha
};

class Bitmap {
public:
    Bitmap() = default;
    /// Fully transparent.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// From the bytes of a PNG or JPEG file, or of a baked picture (see Bitmap.cpp); none when they are something else,
    /// damaged or absurdly large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The size that such bytes announce, without the work of decoding them.
    static std::optional<glm::ivec2> PeekSize(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    int RowBytes() const { return _format == PixelFormat::Rgba ? 4 * _width : _width; }

    std::uint8_t* Row(int y) { return _bytes.data() + static_cast<std::size_t>(y) * RowBytes(); }
    const std::uint8_t* Row(int y) const { return _bytes.data() + static_cast<std::size_t>(y) * RowBytes(); }

    /// Half the size, rounded down but at least a pixel, each pixel the average of the two by two that it covers.
    Bitmap Halved() const;

    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);

    /// False when the file cannot be written.
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace engine
