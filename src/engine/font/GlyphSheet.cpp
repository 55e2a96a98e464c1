/*
 * Packs rectangles into rows across a square texture, from the bottom up. Reserve looks for room
 * and, while there is none, doubles the texture and looks again. A single place is never given
 * back: Clear drops the rows and the pixels together, and places handed out before it no longer
 * hold.
 */
#include "engine/font/GlyphSheet.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr int FIRST_SIDE = 1024;    // pixels
constexpr int LARGEST_SIDE = 4096;  // pixels
constexpr int GAP = 1;              // pixels between neighbours
constexpr int LEAST_ROW_STEP = 8;   // pixels

}  // namespace

GlyphSheet::GlyphSheet() : _texture(std::make_shared<Texture>(Bitmap(FIRST_SIDE, FIRST_SIDE, PixelFormat::Coverage))) {}

std::optional<glm::ivec2> GlyphSheet::Reserve(glm::ivec2 size) {
    do {
        if (const std::optional<glm::ivec2> place = FindRoom(size + GAP)) return place;
    } while (Grow());
    return {};
}

void GlyphSheet::Clear() {
    _rows.clear();
    _texture->SetPixels(Bitmap(_texture->Width(), _texture->Height(), PixelFormat::Coverage));
}

std::optional<glm::ivec2> GlyphSheet::FindRoom(glm::ivec2 size) {
    // Characters of nearly one height share their rows.
    const int step = std::max(LEAST_ROW_STEP, static_cast<int>(std::bit_floor(static_cast<unsigned>(size.y))) / 4);
    // With the gap counted in, a height of 21 has a step of 8 and goes into a row of 24; one of 70
    // has a step of 16 and goes into a row of 80.
    const int height = (size.y + step - 1) / step * step;
    for (Row& row : _rows) {
        if (row.height != height || row.usedWidth + size.x > _texture->Width()) continue;
        return glm::ivec2(std::exchange(row.usedWidth, row.usedWidth + size.x), row.y);
    }

    const int y = _rows.empty() ? GAP : _rows.back().y + _rows.back().height;
    if (y + height > _texture->Height() || GAP + size.x > _texture->Width()) return {};
    _rows.push_back({y, height, GAP + size.x});
    return glm::ivec2(GAP, y);
}

bool GlyphSheet::Grow() {
    const int side = 2 * _texture->Width();
    if (side > LARGEST_SIDE) return false;
    // The pixels are taken out before SetPixels replaces them, then pasted at the lower left, so
    // earlier places stay true.
    const Bitmap drawn = _texture->Pixels();
    _texture->SetPixels(Bitmap(side, side, PixelFormat::Coverage));
    _texture->Paste(drawn, 0, 0);
    return true;
}

}  // namespace engine
