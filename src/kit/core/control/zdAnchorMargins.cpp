/*
 * Turns a control's rectangle into margins and margins back into a rectangle. Record writes the
 * four numbers, and Place hands each axis to an Axis that works without knowing the other one.
 * Both need the same style, because it decides whether the numbers are pixels or fractions.
 */
#include "kit/core/control/zdAnchorMargins.h"

#include <fmt/core.h>

#include "engine/reflection/Reflection.h"

using engine::Rect;
using engine::Vec2;
using enum zdAnchorStyle;

namespace {

/// A control's extent along one axis.
struct Span {
    float start, length;
};

/// The rules of one axis. Its near edge is the left or the top one.
struct Axis {
    bool followsNear, followsFar, isCentred;
    float nearMargin, farMargin;
    float parentLength;

    // Centring wins over both edges, and an axis that follows neither edge is placed like one that
    // follows the near edge. With margins 10 and 30 in a parent 200 long, a control 50 long starts
    // at 10 (near), starts at 120 (far) or spans 10 to 170 (both).
    Span PlaceAbsolute(Span current) const {
        if (isCentred) {
            // Both ends land on whole pixels: 33.4 in a parent of 100 starts at 33 and becomes 33
            // long.
            const float start = engine::Round((parentLength - current.length) / 2);
            return {start, engine::Round(start + current.length) - start};
        }
        if (!followsFar) return {nearMargin, current.length};

        const float end = parentLength - farMargin;
        if (!followsNear) return {end - current.length, current.length};
        // Margins that overlap in a small parent give a length of zero, not a negative one.
        return {nearMargin, std::max(0.0f, end - nearMargin)};
    }

    // Here the edges win over centring. Fractions 0.25 and 0.75 of a parent 400 long give a start
    // of 100 and a length of 200.
    Span PlaceProportional(Span current) const {
        if (followsNear && followsFar) return {parentLength * nearMargin, parentLength * (farMargin - nearMargin)};
        if (followsNear) return {parentLength * nearMargin, current.length};
        if (followsFar) return {parentLength * farMargin - current.length, current.length};
        if (isCentred) return {(parentLength - current.length) / 2, current.length};
        return current;
    }
};

}  // namespace

void zdAnchorMargins::Describe(engine::TypeBuilder<zdAnchorMargins>& type) {
    type.Field("left", &zdAnchorMargins::left)
        .Field("top", &zdAnchorMargins::top)
        .Field("right", &zdAnchorMargins::right)
        .Field("bottom", &zdAnchorMargins::bottom);
}

void zdAnchorMargins::Record(zdAnchorStyle style, const Rect& rect, Vec2 parentSize) {
    if (!IsSet(style, Proportional)) {
        *this = {rect.x, rect.y, parentSize.x - rect.width - rect.x, parentSize.y - rect.height - rect.y};
        return;
    }
    if (parentSize.x != 0) {
        left = rect.x / parentSize.x;
        right = rect.Max().x / parentSize.x;
    }
    if (parentSize.y != 0) {
        top = rect.y / parentSize.y;
        bottom = rect.Max().y / parentSize.y;
    }
}

Rect zdAnchorMargins::Place(zdAnchorStyle style, const Rect& current, Vec2 parentSize) const {
    const Axis across{IsSet(style, Left), IsSet(style, Right), IsSet(style, CenterHorizontal), left, right,
                      parentSize.x};
    const Axis down{IsSet(style, Top), IsSet(style, Bottom), IsSet(style, CenterVertical), top, bottom, parentSize.y};
    const auto place = IsSet(style, Proportional) ? &Axis::PlaceProportional : &Axis::PlaceAbsolute;

    const Span x = (across.*place)({current.x, current.width});
    const Span y = (down.*place)({current.y, current.height});
    return {x.start, y.start, x.length, y.length};
}

std::string zdAnchorMargins::ToString() const {
    return fmt::format("[L:{},T:{},R:{},B:{}]", left, top, right, bottom);
}
