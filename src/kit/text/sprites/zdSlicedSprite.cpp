#include "kit/text/sprites/zdSlicedSprite.h"

#include <algorithm>

using engine::Vec2;
using engine::Vec3;

namespace {

/// The four lines that cut one axis into three slices, from the left or from the top.
struct GridLines {
    /// `direction` is +1 where coordinates grow along the lines, and -1 where they shrink. `fromFarEnd` visits the
    /// lines from the far end back towards the start, so that each looks at its neighbour before that has moved.
    void Fill(float amount, bool fromLastLine, float direction, bool fromFarEnd);

    std::array<float, 4> position;
    std::array<float, 4> uv;
};

/// The four corner quads share their sixteen vertices with the edges and the middle.
const glm::ivec2 VERTEX_LINES[] = {
    {0, 0}, {1, 0}, {1, 1}, {0, 1},  // upper left
    {2, 0}, {3, 0}, {3, 1}, {2, 1},  // upper right
    {0, 2}, {1, 2}, {1, 3}, {0, 3},  // lower left
    {2, 2}, {3, 2}, {3, 3}, {2, 3},  // lower right
};

// clang-format off
constexpr int TRIANGLE_INDICES[] = {
    0, 1, 2,  2, 3, 0,    4, 5, 6,  6, 7, 4,      8, 9, 10,  10, 11, 8,    12, 13, 14,  14, 15, 12,  // corners
    1, 4, 7,  7, 2, 1,    9, 12, 15,  15, 10, 9,  3, 2, 9,  9, 8, 3,       7, 6, 13,  13, 12, 7,     // edges
    2, 7, 12,  12, 9, 2,                                                                             // middle
};
// clang-format on

/// The lines beyond the boundary collapse onto it, and the slice that it crosses shows the matching part.
void GridLines::Fill(float amount, bool fromLastLine, float direction, bool fromFarEnd) {
    if (fromLastLine) {
        std::ranges::reverse(position);
        std::ranges::reverse(uv);
        direction = -direction;
    }
    const float boundary = position[0] + direction * std::abs(position[3] - position[0]) * amount;
    const auto isBeyond = [&](float at) { return (at - boundary) * direction > 0; };
    for (int step = 0; step < 3; ++step) {
        const int i = fromFarEnd ? 3 - step : 1 + step;
        if ((position[i] - boundary) * direction < 0) continue;
        const float was = position[i];
        position[i] = boundary;
        if (isBeyond(position[i - 1])) continue;
        uv[i] = engine::Lerp(uv[i - 1], uv[i], FractionOf(boundary - position[i - 1], was - position[i - 1]));
    }
    if (fromLastLine) {
        std::ranges::reverse(position);
        std::ranges::reverse(uv);
    }
}

struct Span {
    float from;
    float length;  // negative downwards
    float firstBorder;
    float lastBorder;

    std::array<float, 4> Lines() const { return {from, from + firstBorder, from + length - lastBorder, from + length}; }
};

GridLines MakeLines(Span pixels, const Span& texture, bool isFlipped, float pixelsToUnits) {
    if (isFlipped) std::swap(pixels.firstBorder, pixels.lastBorder);
    GridLines lines{pixels.Lines(), texture.Lines()};
    for (float& position : lines.position) position = engine::Round(position) * pixelsToUnits;
    if (isFlipped) std::ranges::reverse(lines.uv);
    return lines;
}

}  // namespace

void zdSlicedSprite::Describe(engine::TypeBuilder<zdSlicedSprite>& type) {
    type.Base<zdSprite>();
}

void zdSlicedSprite::renderSprite(zdRenderData& buffer, const RenderOptions& options) {
    const Vec2 texture = options.atlas->TextureSize();
    if (options.fillAmount <= ZD_SMALLEST || texture.x <= 0 || texture.y <= 0) return;

    const engine::Rect& region = options.spriteInfo->region;
    const zdMargins& border = options.spriteInfo->border;
    const Vec2 first(border.left, -border.top);
    const Vec2 last(border.right, -border.bottom);
    GridLines columns = MakeLines({options.offset.x, std::ceil(options.size.x), first.x, last.x},
                                  {region.x, region.width, first.x / texture.x, last.x / texture.x},
                                  IsSet(options.flip, zdSpriteFlip::FlipHorizontal), options.pixelsToUnits);
    GridLines rows = MakeLines({options.offset.y, std::ceil(-options.size.y), first.y, last.y},
                               {region.Max().y, -region.height, first.y / texture.y, last.y / texture.y},
                               IsSet(options.flip, zdSpriteFlip::FlipVertical), options.pixelsToUnits);
    if (options.fillAmount < 1) {
        const bool isHorizontal = options.fillDirection == zdFillDirection::Horizontal;
        // A fill from the left or from the bottom walks back from the far end; from the right or the top it walks on.
        const bool fromFarEnd = isHorizontal != options.invertFill;
        (isHorizontal ? columns : rows).Fill(options.fillAmount, options.invertFill, isHorizontal ? 1 : -1, fromFarEnd);
    }

    const int baseIndex = buffer.Vertices.Count();
    const float depth = engine::Round(options.offset.z) * options.pixelsToUnits;
    for (const int index : TRIANGLE_INDICES) buffer.Triangles.Add(baseIndex + index);
    for (const glm::ivec2& line : VERTEX_LINES) {
        buffer.Vertices.Add(Vec3(columns.position[line.x], rows.position[line.y], depth));
        buffer.UV.Add(Vec2(columns.uv[line.x], rows.uv[line.y]));
        buffer.Colors.Add(options.color);
    }
}

void zdSlicedSprite::renderItem(zdRenderData& buffer, const RenderOptions& options) {
    if (options.spriteInfo->HasBorder()) return renderSprite(buffer, options);
    zdSprite::renderSprite(buffer, options);
}

void zdSlicedSprite::OnRebuildRenderData() {
    if (const auto options = BeginRebuild()) renderItem(*renderData, *options);
}
