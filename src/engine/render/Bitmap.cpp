/*
 * Turns PNG, JPEG and baked pictures into rows of pixels with the bottom one first, and offers
 * halving, pixel access and writing as PNG. Decode chooses its path by the leading bytes and has
 * the announced size checked before memory for the pixels is taken. The PNG and JPEG library works
 * from the top row down, so rows are reversed on the way in and again on the way out, while baked
 * rows are already in order.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>
#include <zstd.h>

#include "engine/core/Bytes.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Bounds the memory one picture can ask for: 8192 x 8192 x 4 bytes is 256 MiB.
constexpr int LARGEST_SIDE = 8192;  // pixels
constexpr int RGBA_BYTES = 4;

// A baked picture is what the build makes of the atlases, because it decodes several times faster than a PNG: the
// magic, the width and the height as 32-bit little-endian numbers, and then the RGBA rows, the bottom one first, as one
// zstd frame with its checksum.
constexpr std::string_view BAKED_MAGIC = "BKPX";
constexpr std::size_t BAKED_HEADER_BYTES = 12;

const stbi_uc* Start(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// Expects the caller to have matched the magic. The length is checked before the numbers at
// offsets 4 and 8 are read, and as they are unsigned, 0xFFFFFFFF counts as too large rather than
// as -1.
std::optional<glm::ivec2> PeekBakedSize(std::string_view bytes) {
    if (bytes.size() < BAKED_HEADER_BYTES) return {};
    const std::uint32_t width = ReadLittleEndian<std::uint32_t>(bytes, 4),
                        height = ReadLittleEndian<std::uint32_t>(bytes, 8);
    if (width == 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) return {};
    return glm::ivec2(width, height);
}

std::optional<Bitmap> DecodeBaked(std::string_view bytes) {
    const std::optional<glm::ivec2> size = PeekBakedSize(bytes);
    if (!size) return {};
    const std::size_t expected = static_cast<std::size_t>(size->x) * size->y * RGBA_BYTES;
    const std::string_view frame = bytes.substr(BAKED_HEADER_BYTES);
    // The frame must announce exactly the size the header implies, 24 bytes for 2 x 3 pixels,
    // before the bitmap is allocated. zstd's results for an unknown size or a bad frame are huge
    // numbers that never match.
    if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != expected) return {};
    Bitmap bitmap(size->x, size->y);
    // Whatever follows the frame is taken for another, and fails.
    const std::size_t written = ZSTD_decompress(bitmap.Row(0), expected, frame.data(), frame.size());
    if (ZSTD_isError(written) || written != expected) return {};
    return bitmap;
}

}  // namespace

// RowBytes reads the width and the format, so _bytes must stay declared after them. The vector
// starts out zeroed.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : _width(width), _height(height), _format(format), _bytes(static_cast<std::size_t>(height) * RowBytes()) {}

std::optional<glm::ivec2> Bitmap::PeekSize(std::string_view bytes) {
    if (bytes.starts_with(BAKED_MAGIC)) return PeekBakedSize(bytes);
    const bool isPngOrJpeg = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    // The library takes the length as an int, so longer input is refused before the cast.
    if (!isPngOrJpeg || bytes.size() > std::numeric_limits<int>::max()) return {};
    glm::ivec2 size;
    if (!stbi_info_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) return {};
    if (size.x > LARGEST_SIDE || size.y > LARGEST_SIDE) return {};
    return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.starts_with(BAKED_MAGIC)) return DecodeBaked(bytes);
    // Repeats the checks of the signature, the length and the largest side before the library
    // decodes and allocates.
    if (!PeekSize(bytes)) return {};
    int width = 0, height = 0;
    // Asking for four channels gives RGBA even for a grey picture or one without alpha. The
    // library's buffer is released by its own function, also if the Bitmap below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Start(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr, RGBA_BYTES),
        stbi_image_free);
    if (!decoded) return {};

    Bitmap bitmap(width, height);
    const std::size_t rowBytes = bitmap.RowBytes();
    // With a height of 3, decoded row 0 goes to row 2 and row 2 to row 0.
    for (int y = 0; y < height; ++y) std::memcpy(bitmap.Row(height - 1 - y), decoded.get() + y * rowBytes, rowBytes);
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(1, _width / 2), std::max(1, _height / 2), _format);
    const int channels = _format == PixelFormat::Rgba ? RGBA_BYTES : 1;
    // A side of one pixel is averaged with itself.
    const int nextColumn = _width > 1 ? channels : 0;
    for (int y = 0; y < half._height; ++y) {
        // The clamp matters for a height of one, where both pointers use row 0. With a height of 5
        // the half has 2 rows, made from rows 0 to 3, and row 4 is left out.
        const std::uint8_t* top = Row(std::min(2 * y, _height - 1));
        const std::uint8_t* bottom = Row(std::min(2 * y + 1, _height - 1));
        std::uint8_t* out = half.Row(y);
        for (int x = 0; x < half._width; ++x) {
            // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2.
            // The sum is an int, so four bytes cannot overflow it.
            for (int channel = 0; channel < channels; ++channel, ++top, ++bottom, ++out) {
                *out = static_cast<std::uint8_t>((top[0] + top[nextColumn] + bottom[0] + bottom[nextColumn] + 2) / 4);
            }
            // The loop above has passed one source pixel; this skips the second of the pair.
            top += nextColumn;
            bottom += nextColumn;
        }
    }
    return half;
}

// The coordinates are not checked here or in Set, so they must lie inside the bitmap.
Color32 Bitmap::At(int x, int y) const {
    if (_format == PixelFormat::Coverage) return {255, 255, 255, Row(y)[x]};
    const std::uint8_t* pixel = Row(y) + RGBA_BYTES * x;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int y, Color32 color) {
    if (_format == PixelFormat::Coverage) {
        Row(y)[x] = color.a;
        return;
    }
    // Relies on Color32 being four bytes in the order in which At reads them.
    std::memcpy(Row(y) + RGBA_BYTES * x, &color, RGBA_BYTES);
}

bool Bitmap::WritePng(const std::filesystem::path& file) const {
    // Also keeps a width of zero from reaching the division below.
    if (_bytes.empty()) return false;
    std::string png;
    // The encoder may deliver its output in several pieces, so each is appended.
    const auto write = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    // Gives 4 or 1. The encoder starts at the last row with a negative stride, which makes it walk
    // from the top of the picture down. The file is replaced only once encoding has succeeded.
    const int channels = RowBytes() / _width;
    // Through a file made anew, like every other that the game writes: never into a link planted at its name.
    return stbi_write_png_to_func(write, &png, _width, _height, channels, Row(_height - 1), -RowBytes()) &&
           !ReplaceFile(file, png, Durability::Cached);
}

}  // namespace engine
