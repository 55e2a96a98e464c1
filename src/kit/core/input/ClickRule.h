// The rule that mouse and touch share for telling a click from the end of a scroll.
#pragma once

#include "kit/core/zdControl.h"

/// A control that has moved by more than a pixel under the pointer was being scrolled, and is not clicked.
inline bool HasStayedAt(const zdControl& control, engine::Vec3 worldPosition) {
    return glm::distance(worldPosition, control.GetTransform().Position()) <= control.PixelsToUnits();
}
