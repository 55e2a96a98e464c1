/*
 * Measures the bounds of a container's children, then either sizes the container to them or shifts
 * the children as one block.
 */
#include "kit/controls/zdChildLayout.h"

#include <limits>

using engine::Vec2;
using engine::Vec3;

namespace zdChildLayout {

void FitToChildren(zdControl& container, const zdMargins& padding) {
    if (container.Controls().IsEmpty()) return;
    // Starting at zero, a child at (10, 5) sized 50 by 20 with 4 of padding gives 64 by 29.
    Vec2 extent(0);
    container.ForEachChild(
        [&extent](zdControl& child) { extent = glm::max(extent, Vec2(child.RelativePosition()) + child.Size()); });
    container.SetSize(extent + Vec2(padding.right, padding.bottom));
}

void CenterChildren(zdControl& container) {
    if (container.Controls().IsEmpty()) return;
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    container.ForEachChild([&](zdControl& child) {
        const Vec2 corner(child.RelativePosition());
        low = glm::min(low, corner);
        high = glm::max(high, corner + child.Size());
    });
    // In a container 100 wide, children spanning 20 to 60 get an offset of 30, so each moves right
    // by 10.
    const Vec2 offset = (container.Size() - (high - low)) * 0.5f;
    container.ForEachChild(
        [&](zdControl& child) { child.SetRelativePosition(child.RelativePosition() - Vec3(low - offset, 0)); });
}

}  // namespace zdChildLayout
