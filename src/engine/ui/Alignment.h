// The nine places in a rectangle at which something can stand.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

inline EnumNames NamesOf(Alignment) {
    return {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

/// From (0, 0) at the lower left to (1, 1) at the upper right.
inline Vec2 ShareOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace engine
