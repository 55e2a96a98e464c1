/*
 * Edits a quad in place and then copies it into a render buffer. Flip only exchanges texture
 * coordinates, Fill moves corners and texture coordinates by the same share so that the picture is
 * cut and not squeezed, and AppendTo adds the result after what the buffer already holds.
 */
#include "kit/text/sprites/zdQuad.h"

#include <algorithm>

#include "kit/core/zdRenderData.h"

void zdQuad::Flip(zdSpriteFlip flip) {
    if (IsSet(flip, zdSpriteFlip::FlipHorizontal)) {
        std::swap(uv[UPPER_LEFT], uv[UPPER_RIGHT]);
        std::swap(uv[LOWER_LEFT], uv[LOWER_RIGHT]);
    }
    if (IsSet(flip, zdSpriteFlip::FlipVertical)) {
        std::swap(uv[UPPER_LEFT], uv[LOWER_LEFT]);
        std::swap(uv[UPPER_RIGHT], uv[LOWER_RIGHT]);
    }
}

void zdQuad::Fill(zdFillDirection direction, bool invert, float amount) {
    if (amount >= 1) return;
    const auto shorten = [&](Corner anchor, Corner moved) {
        if (invert) std::swap(anchor, moved);
        // With an amount of 0.25, a right corner at x 100 moves three quarters of the way to a
        // left one at 0 and ends at 25.
        corners[moved] = engine::Lerp(corners[moved], corners[anchor], 1 - amount);
        uv[moved] = engine::Lerp(uv[moved], uv[anchor], 1 - amount);
    };
    if (direction == zdFillDirection::Horizontal) {
        shorten(UPPER_LEFT, UPPER_RIGHT);
        shorten(LOWER_LEFT, LOWER_RIGHT);
    } else {
        shorten(UPPER_LEFT, LOWER_LEFT);
        shorten(UPPER_RIGHT, LOWER_RIGHT);
    }
}

void zdQuad::AppendTo(zdRenderData& buffer, engine::Color32 topColor, engine::Color32 bottomColor) const {
    // Read before the vertices are added, since indices count from the start of the buffer: after
    // 8 vertices they become 8, 9, 11, 11, 9, 10.
    const int first = buffer.Vertices.Count();
    int* indices = buffer.Triangles.Extend(TRIANGLE_INDICES.size());
    for (const int index : TRIANGLE_INDICES) *indices++ = first + index;

    const std::array colors{topColor, topColor, bottomColor, bottomColor};
    std::copy(corners.begin(), corners.end(), buffer.Vertices.Extend(4));
    std::copy(uv.begin(), uv.end(), buffer.UV.Extend(4));
    std::copy(colors.begin(), colors.end(), buffer.Colors.Extend(4));
}
