#include "kit/text/sprites/zdRadialSprite.h"

#include <algorithm>
#include <stdexcept>

using engine::Vec2;
using engine::Vec3;

namespace {

/// The rim of a unit square, clockwise from the top, and then its centre.
const Vec2 BASE_POINTS[] = {{0, 0.5f},      {0.5f, 0.5f}, {0.5f, 0},     {0.5f, -0.5f}, {0, -0.5f},
                            {-0.5f, -0.5f}, {-0.5f, 0},   {-0.5f, 0.5f}, {0, 0}};

/// By origin: the fan's hub and then its rim, as digits that index BASE_POINTS.
constexpr std::string_view FANS[] = {
    "712345",   "01234567",   "134567",    // top
    "67012345", "8012345670", "23456701",  // middle
    "570123",   "45670123",   "356701",    // bottom
};

std::vector<Vec2> WholeFan(zdPivotPoint origin) {
    const auto index = static_cast<std::size_t>(origin);
    if (index >= std::size(FANS)) throw std::logic_error("This fill origin is not implemented");
    std::vector<Vec2> points;
    for (const char digit : FANS[index]) points.push_back(BASE_POINTS[digit - '0']);
    return points;
}

/// Keeps the whole segments of the fill and a part of the next, counted from the start of the rim or from its end.
void CutFan(std::vector<Vec2>& points, float amount, bool fromEnd) {
    if (amount >= 1) return;
    const float segments = std::max(amount, 0.0f) * (points.size() - 2);
    const int whole = engine::FloorToInt(segments);

    if (fromEnd) std::reverse(points.begin() + 1, points.end());
    points.resize(std::min<std::size_t>(whole + 3, points.size()));
    points.back() = engine::Lerp(points[points.size() - 2], points.back(), segments - whole);
    if (fromEnd) std::reverse(points.begin() + 1, points.end());
}

}  // namespace

void zdRadialSprite::Describe(engine::TypeBuilder<zdRadialSprite>& type) {
    type.Base<zdSprite>()
        .Field("fillOrigin", &zdRadialSprite::fillOrigin)
        .Property("FillOrigin", &zdRadialSprite::FillOrigin, &zdRadialSprite::SetFillOrigin);
}

void zdRadialSprite::OnRebuildRenderData() {
    const auto options = BeginRebuild();
    if (!options) return;

    std::vector<Vec2> points = WholeFan(fillOrigin);
    CutFan(points, fillAmount, invertFill);

    const engine::Rect& region = options->spriteInfo->region;
    const Vec2 mirror(IsSet(flip, zdSpriteFlip::FlipHorizontal) ? -1 : 1,
                      IsSet(flip, zdSpriteFlip::FlipVertical) ? -1 : 1);
    const Vec3 center = zdPivotExtensions::TransformToCenter(pivot, size);
    for (const Vec2& point : points) {
        renderData->Vertices.Add((center + Vec3(point * size, 0)) * options->pixelsToUnits);
        renderData->UV.Add(region.Center() + point * mirror * region.Size());
        renderData->Colors.Add(options->color);
    }
    for (int i = 2; i < std::ssize(points); ++i) renderData->Triangles.Add(0, i - 1, i);
}
