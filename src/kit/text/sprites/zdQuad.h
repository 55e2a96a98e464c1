// The textured rectangle that sprites and letters are made of, and the ways in which it is mirrored and cut.
// Its corners run clockwise from the upper left, with y up.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Geometry.h"
#include "kit/core/zdTypes.h"

class zdRenderData;

/// A fill grows from the left or the top edge, or from the opposite one when it is inverted.
enum class zdFillDirection { Horizontal, Vertical };

inline engine::EnumNames NamesOf(zdFillDirection) {
    return {"Horizontal", "Vertical"};
}

struct zdQuad {
    enum Corner { UPPER_LEFT, UPPER_RIGHT, LOWER_RIGHT, LOWER_LEFT };

    static constexpr std::array<int, 6> TRIANGLE_INDICES{0, 1, 3, 3, 1, 2};

    /// Reaches right and down by `size`, and shows a region of a texture.
    static zdQuad At(engine::Vec3 upperLeft, engine::Vec2 size, const engine::Rect& region) {
        const engine::Vec3 across(size.x, 0, 0);
        const engine::Vec3 down(0, -size.y, 0);
        const engine::Vec2 min = region.Min();
        const engine::Vec2 max = region.Max();
        return {{upperLeft, upperLeft + across, upperLeft + across + down, upperLeft + down},
                {{{min.x, max.y}, max, {max.x, min.y}, min}}};
    }

    /// For a letter at a pen position on its baseline, or wherever else its box is measured from.
    static zdQuad OfGlyph(engine::Vec2 pen, const engine::Rect& box, const engine::Rect& region) {
        return At(engine::Vec3(pen + box.Min(), 0), {box.width, -box.height}, region);
    }

    /// Moves the corners by `offset`, then scales them about the origin.
    void Place(engine::Vec3 offset, float scale = 1) {
        for (engine::Vec3& corner : corners) corner = (corner + offset) * scale;
    }

    /// Mirrors the picture; the corners stay.
    void Flip(zdSpriteFlip flip);
    /// Cuts the quad, and the picture with it, down to a fraction.
    void Fill(zdFillDirection direction, bool invert, float amount);

    void AppendTo(zdRenderData& buffer, engine::Color32 color) const { AppendTo(buffer, color, color); }
    void AppendTo(zdRenderData& buffer, engine::Color32 topColor, engine::Color32 bottomColor) const;

    std::array<engine::Vec3, 4> corners;
    std::array<engine::Vec2, 4> uv;
};

/// `part` as a share of `whole`, or 0 of nothing.
inline float FractionOf(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}
