/*
 * Measures and draws characters through a FreeType library and face that each object has to
 * itself. Open checks the bytes and takes two measures from the face, the height of H and the
 * sides of 0. ClosingOf uses the second to narrow fixed-pitch characters, and both Advance and
 * Draw go by it, so that pen and ink agree. The face has one glyph slot that every load
 * overwrites, so what is needed of one character must be read before the next is loaded.
 */
#include "engine/font/Typeface.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace engine {
namespace {

constexpr float BOLD_GROWTH = 1.0f / 32;  // of the font size
constexpr int UNITS_PER_PIXEL = 64;       // FreeType's fixed point
constexpr FT_Matrix SLANT{0x10000, 0x10000 / 5, 0, 0x10000};

}  // namespace

std::unique_ptr<Typeface> Typeface::Open(std::string bytes) {
    std::unique_ptr<Typeface> typeface(new Typeface);
    // The bytes reach their final home before FreeType is given a pointer into them.
    typeface->_bytes = std::move(bytes);
    if (FT_Init_FreeType(&typeface->_library) != 0) return nullptr;

    const auto* start = reinterpret_cast<const FT_Byte*>(typeface->_bytes.data());
    const auto length = static_cast<FT_Long>(typeface->_bytes.size());
    if (FT_New_Memory_Face(typeface->_library, start, length, 0, &typeface->_face) != 0) return nullptr;

    const FT_Face face = typeface->_face;
    if (!FT_IS_SCALABLE(face)) return nullptr;
    if (typeface->Has('H') && FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) {
        typeface->_capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
    }
    if (typeface->Has('0') && FT_Load_Char(face, '0', FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& zero = face->glyph->metrics;
        typeface->_figureSide = std::max(zero.horiBearingX, zero.horiAdvance - zero.horiBearingX - zero.width);
    }
    return typeface;
}

Typeface::~Typeface() {
    FT_Done_FreeType(_library);  // closes the face too
}

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(_face, character) != 0;
}

Typeface::Closing Typeface::ClosingOf(char32_t character) const {
    if (FT_Load_Char(_face, character, FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    const long left = metrics.horiBearingX;
    const long right = metrics.horiAdvance - left - metrics.width;
    if (_figureSide < 0 || metrics.width == 0) return {0, metrics.horiAdvance};  // a blank keeps its width
    // With a figure's side of 50, ink 100 wide that has 200 free on either side closes from an
    // advance of 500 to one of 200, and shifts by 150. A side that is narrower already stays as it
    // is.
    const long closedLeft = std::min(left, _figureSide);
    return {left - closedLeft, closedLeft + metrics.width + std::min(right, _figureSide)};
}

float Typeface::Advance(char32_t character, int size, Imitation imitation) const {
    FT_Fixed units = 0;
    if (imitation.proportional) {
        units = ClosingOf(character).advance;
    } else {
        FT_Get_Advance(_face, FT_Get_Char_Index(_face, character), FT_LOAD_NO_SCALE, &units);
    }
    const float share = static_cast<float>(units) / _face->units_per_EM;
    return (share + (imitation.bold ? BOLD_GROWTH : 0)) * size;
}

Typeface::Drawing Typeface::Draw(char32_t character, int size, Imitation imitation) {
    // This comes first because ClosingOf loads the unscaled character into the slot that is drawn
    // from below.
    const long shift = imitation.proportional ? ClosingOf(character).shift : 0;
    if (FT_Set_Pixel_Sizes(_face, 0, size) != 0) return {};
    // Emboldening and slanting work on outlines, so bitmaps embedded in the font are refused.
    if (FT_Load_Char(_face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};

    const FT_GlyphSlot slot = _face->glyph;
    if (imitation.bold) FT_Outline_Embolden(&slot->outline, RoundToInt(size * BOLD_GROWTH * UNITS_PER_PIXEL));
    if (imitation.italic) FT_Outline_Transform(&slot->outline, &SLANT);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const int width = static_cast<int>(slot->bitmap.width);
    const int height = static_cast<int>(slot->bitmap.rows);
    // A shift of 150 at size 20, in a face of 1000 units to the em, moves the ink 3 pixels to the
    // left.
    const int left = slot->bitmap_left - RoundToInt(static_cast<float>(shift) * size / _face->units_per_EM);
    Drawing drawing{Bitmap(width, height, PixelFormat::Coverage), left, slot->bitmap_top};
    for (int y = 0; y < height; ++y) {
        // FreeType's first row is the top one and the bitmap's is the bottom one. The pitch can be
        // wider than the row, so rows are copied singly.
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, width, drawing.coverage.Row(height - 1 - y));
    }
    return drawing;
}

}  // namespace engine
