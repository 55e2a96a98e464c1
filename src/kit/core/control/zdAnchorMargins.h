// How far a control keeps from the edges of its parent, and the arithmetic between that and its rectangle.
// Rectangles are in pixels from the parent's upper-left corner, with y down.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "kit/core/zdTypes.h"

/// Distances in pixels from each of the parent's edges. Under a proportional anchor they are instead the places of the
/// control's own edges, as fractions of the parent's size from its left and top.
struct zdAnchorMargins {
    static void Describe(engine::TypeBuilder<zdAnchorMargins>& type);

    /// Takes the margins of a rectangle. Fractions of a parent without width or height stay as they are.
    void Record(zdAnchorStyle style, const engine::Rect& rect, engine::Vec2 parentSize);
    /// Where a control that is now at `current` belongs.
    engine::Rect Place(zdAnchorStyle style, const engine::Rect& current, engine::Vec2 parentSize) const;

    std::string ToString() const;

    float left = 0, top = 0, right = 0, bottom = 0;
};
