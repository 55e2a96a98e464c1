/*
 * Turns screen points into local units by inverting ToScreen, and cuts the screen box of a local
 * area to the clip, so that a hit or a cut comes out right for a rectangle that is turned or
 * scaled.
 */
#include "engine/ui/UiPlacement.h"

#include <algorithm>

namespace engine {

std::optional<Vec2> UiPlacement::ToLocal(Vec2 screenPoint) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {};
    const Vec2 away = screenPoint - origin;
    return Vec2(away.x * yAxis.y - away.y * yAxis.x, away.y * xAxis.x - away.x * xAxis.y) / area;
}

Rect UiPlacement::Around(Rect area) const {
    // The middle maps to the middle, so summing the reach of both axes is enough: 100 by 50 after
    // a quarter turn gives 50 by 100.
    const Vec2 middle = ToScreen(area.Center());
    const float width = std::abs(xAxis.x * area.width) + std::abs(yAxis.x * area.height);
    const float height = std::abs(xAxis.y * area.width) + std::abs(yAxis.y * area.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<Rect> UiPlacement::Shown(Rect area) const {
    const Rect box = Around(area);
    const float left = std::max(box.x, clip.x);
    const float bottom = std::max(box.y, clip.y);
    const float right = std::min(box.x + box.width, clip.x + clip.width);
    const float top = std::min(box.y + box.height, clip.y + clip.height);
    // Boxes that only touch the clip count as hidden.
    if (!(left < right && bottom < top)) return {};
    return Rect{left, bottom, right - left, top - bottom};
}

bool UiPlacement::Contains(Vec2 screenPoint) const {
    if (!clip.Contains(screenPoint)) return false;
    const std::optional<Vec2> point = ToLocal(screenPoint);
    return point && local.Contains(*point);
}

}  // namespace engine
