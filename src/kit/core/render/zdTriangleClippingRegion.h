// The planes within which the descendants of a clipping control may draw: its own and those of every clipping control
// above it. The region decides by a buffer's bounds whether the buffer is drawn, and remembers the answer in the
// buffer.
#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "kit/core/zdRenderData.h"

class zdControl;

class zdTriangleClippingRegion final : public IPoolable {
public:
    /// A region that clips nothing.
    static zdPooled<zdTriangleClippingRegion> Obtain();
    static zdPooled<zdTriangleClippingRegion> Obtain(const zdTriangleClippingRegion* parent, const zdControl& control);
    void Release() override;

    bool HasPlanes() const { return !planes.IsEmpty(); }

    /// Adds `controlData` to `dest` unless it lies wholly outside, and returns whether it did. `checksum` must change
    /// whenever the bounds or the region may have.
    bool PerformClipping(zdRenderData& dest, const engine::Bounds& bounds, std::uint32_t checksum,
                         zdRenderData& controlData);

    /// For `Intersecting`, returns the planes that cross the box; they are good until the next test.
    std::span<const engine::Plane> TestIntersection(const engine::Bounds& bounds, zdIntersectionType& type);

private:
    zdList<engine::Plane> planes;  // facing inwards
    zdList<engine::Plane> intersectedPlanes;
};
