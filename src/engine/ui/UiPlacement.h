// Where a rectangle of the standard interface lies on the screen. Screen pixels and local units both have y up.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

struct UiPlacement {
    /// The rectangle in its own units, about its pivot.
    Rect local;
    // The pivot on the screen, and where one unit along each local axis leads from there, in pixels.
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    /// The part of the screen where it may show.
    Rect clip;
    /// Pixels to one unit of the canvas.
    float canvasScale = 1;

    Vec2 ToScreen(Vec2 point) const {
        return {origin.x + xAxis.x * point.x + yAxis.x * point.y, origin.y + xAxis.y * point.x + yAxis.y * point.y};
    }
    /// None when it is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;

    /// The upright box on the screen around an area given in local units.
    Rect Around(Rect area) const;
    /// The part of that box which is not clipped; none when there is none.
    std::optional<Rect> Shown(Rect area) const;

    bool Contains(Vec2 screenPoint) const;
};

}  // namespace engine
