/*
 * Draws SVG files through librsvg and cairo, prepares their edges for filtering and writes the
 * finished atlas compressed. The pixels lie row after row in one vector, and Index turns a column
 * and a row into a position there. A sprite is drawn, extruded and then bled, in that order,
 * before it is pasted into the atlas. When a library reports a failure, it becomes an exception
 * that names the file.
 */
#include "tools/bake/Picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <librsvg/rsvg.h>
#include <zstd.h>

#include "tools/bake/Files.h"

namespace bake {
namespace {

// Where alpha sits in a pixel, and so also the number of colour channels before it.
constexpr int ALPHA = 3;
constexpr double LARGEST_SIDE = 16384;  // pixels
constexpr int COMPRESSION_LEVEL = 9;    // of zstd's 19: smaller files than higher ones cost in baking time

// Writes the lowest byte first whatever the machine's own order: 258 becomes the bytes 2, 1, 0, 0.
void AppendNumber(std::string& bytes, std::uint32_t number) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(number >> 8 * i & 255);
}

[[noreturn]] void Fail(const std::filesystem::path& file, GError* error) {
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string reason = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(file.string() + ": " + reason);
}

// Cairo stores colours multiplied by alpha, and this divides it out again with rounding. At alpha
// 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. Full transparency returns early because it
// would divide by zero.
Picture::Pixel Unpremultiplied(std::uint32_t argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255u, (((argb >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

// The index of the row after the last one is the number of pixels. It needs the width, which is
// declared, and so set, before the pixels.
Picture::Picture(int width, int height) : _width(width), _height(height), _pixels(Index(0, height)) {}

Picture Picture::FromSvg(const std::filesystem::path& file) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(rsvg_handle_new_from_file(file.c_str(), &error),
                                                           g_object_unref);
    if (!svg) Fail(file, error);

    RsvgRectangle viewport{};
    const bool hasSize = rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height);
    const auto [shortSide, longSide] = std::minmax(viewport.width, viewport.height);
    // A shorter side of at least 1 also means that rounding below cannot give an empty picture.
    if (!hasSize || shortSide < 1 || longSide > LARGEST_SIDE) {
        throw std::runtime_error(file.string() + ": expected a width and a height in pixels");
    }

    Picture picture(std::lround(viewport.width), std::lround(viewport.height));
    std::vector<std::uint32_t> drawn(picture._pixels.size());
    // Cairo draws straight into `drawn` and does not own it, so the vector has to outlive the
    // surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(drawn.data()), CAIRO_FORMAT_ARGB32, picture._width, picture._height,
        picture._width * static_cast<int>(sizeof(std::uint32_t)));
    cairo_t* canvas = cairo_create(surface);
    const bool isDrawn = rsvg_handle_render_document(svg.get(), canvas, &viewport, &error);
    // Both are released before the result is looked at, so a failed drawing leaves nothing behind.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!isDrawn) Fail(file, error);

    std::ranges::transform(drawn, picture._pixels.begin(), Unpremultiplied);
    return picture;
}

// Positions in the margin are clamped to the nearest pixel of the original. With a margin of 4, a
// picture 10 wide becomes 18 wide: column 0 fills columns 0 to 4, and column 9 fills 13 to 17. The
// picture needs at least one pixel for the clamping to have a range.
Picture Picture::Extruded(int margin) const {
    Picture larger(_width + 2 * margin, _height + 2 * margin);
    for (int y = 0; y < larger._height; ++y) {
        const int row = std::clamp(y - margin, 0, _height - 1);
        for (int x = 0; x < larger._width; ++x) {
            larger._pixels[larger.Index(x, y)] = _pixels[Index(std::clamp(x - margin, 0, _width - 1), row)];
        }
    }
    return larger;
}

void Picture::BleedColours(int reach) {
    std::vector<std::uint8_t> coloured(_pixels.size());
    std::ranges::transform(_pixels, coloured.begin(), [](const Pixel& pixel) { return pixel[ALPHA] != 0; });

    for (int ring = 0; ring < reach; ++ring) {
        // New marks go into a copy, so that colour moves one pixel a ring. Marking in place would
        // let it run along a whole row in a single pass.
        std::vector<std::uint8_t> grown = coloured;
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                if (!coloured[Index(x, y)]) grown[Index(x, y)] = TakeNeighboursColour(x, y, coloured);
            }
        }
        coloured = std::move(grown);
    }
}

// Takes the first coloured neighbour from the top left, diagonals included. Alpha is left alone,
// so the pixel stays invisible. The answer becomes its mark for the next ring.
bool Picture::TakeNeighboursColour(int x, int y, const std::vector<std::uint8_t>& coloured) {
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _width - 1); ++column) {
            if (!coloured[Index(column, row)]) continue;
            std::copy_n(_pixels[Index(column, row)].begin(), ALPHA, _pixels[Index(x, y)].begin());
            return true;
        }
    }
    return false;
}

// The other picture must lie wholly within this one, as rows are not clipped. They replace what
// was there, without blending.
void Picture::Paste(const Picture& other, int left, int top) {
    for (int y = 0; y < other._height; ++y) {
        std::copy_n(&other._pixels[other.Index(0, y)], other._width, &_pixels[Index(left, top + y)]);
    }
}

void Picture::WriteBaked(const std::filesystem::path& file) const {
    std::vector<Pixel> upsideDown;
    upsideDown.reserve(_pixels.size());
    for (int y = _height - 1; y >= 0; --y) {
        upsideDown.insert(upsideDown.end(), &_pixels[Index(0, y)], &_pixels[Index(0, y)] + _width);
    }
    const std::size_t rawBytes = upsideDown.size() * sizeof(Pixel);

    std::string bytes = "BKPX";
    AppendNumber(bytes, _width);
    AppendNumber(bytes, _height);
    const std::size_t header = bytes.size();
    // Makes room for the worst case. The string is cut to the true size once that is known.
    bytes.resize(header + ZSTD_compressBound(rawBytes));
    const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, COMPRESSION_LEVEL);
    // A damaged file is then refused rather than drawn with wrong colours.
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    const std::size_t packed =
        ZSTD_compress2(packer.get(), bytes.data() + header, bytes.size() - header, upsideDown.data(), rawBytes);
    // zstd returns either a size or an error in the same number, so it is tested before it is used
    // as a size.
    if (ZSTD_isError(packed)) throw std::runtime_error(file.string() + ": " + ZSTD_getErrorName(packed));
    bytes.resize(header + packed);
    WriteFile(file, bytes);
}

}  // namespace bake
