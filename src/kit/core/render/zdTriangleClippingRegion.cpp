/*
 * Collects the clipping planes along a chain of controls and sorts each buffer by its bounding
 * box: merged whole, cut, or left out. The verdict is stored in the buffer with a checksum, so an
 * unchanged buffer wholly inside or outside skips the test.
 */
#include "kit/core/render/zdTriangleClippingRegion.h"

#include "kit/core/render/zdClippingUtil.h"
#include "kit/core/zdControl.h"

using engine::Bounds;
using engine::Plane;
using enum zdIntersectionType;

zdPooled<zdTriangleClippingRegion> zdTriangleClippingRegion::Obtain() {
    return zdPool<zdTriangleClippingRegion>::Take();
}

zdPooled<zdTriangleClippingRegion> zdTriangleClippingRegion::Obtain(const zdTriangleClippingRegion* parent,
                                                                    const zdControl& control) {
    zdPooled<zdTriangleClippingRegion> region = Obtain();
    if (const std::optional<zdClipPlanes> own = control.GetClippingPlanes()) region->planes.AddRange(*own);
    // Planes add up with depth: four of its own and four from the parent make eight, and a buffer
    // must satisfy them all.
    if (parent) region->planes.AddRange(parent->planes);
    return region;
}

void zdTriangleClippingRegion::Release() {
    // Emptied before it goes back, because Obtain without arguments promises a region without
    // planes.
    planes.Clear();
    zdPool<zdTriangleClippingRegion>::Return(this);
}

bool zdTriangleClippingRegion::PerformClipping(zdRenderData& dest, const Bounds& bounds, std::uint32_t checksum,
                                               zdRenderData& controlData) {
    if (!HasPlanes()) {
        dest.Merge(controlData);
        return true;
    }

    std::span<const Plane> crossed;
    // A crossing buffer is tested even when unchanged: it remembers only the verdict, while the
    // planes to cut with live in this region's list, which the next test overwrites.
    if (controlData.Checksum != checksum || controlData.Intersection == Intersecting) {
        crossed = TestIntersection(bounds, controlData.Intersection);
        controlData.Checksum = checksum;
    }
    if (controlData.Intersection == Inside) dest.Merge(controlData);
    if (controlData.Intersection == Intersecting) zdClippingUtil::Clip(crossed, controlData, dest);
    return controlData.Intersection != None;
}

std::span<const Plane> zdTriangleClippingRegion::TestIntersection(const Bounds& bounds, zdIntersectionType& type) {
    intersectedPlanes.Clear();
    for (const Plane& plane : planes) {
        const float distance = plane.SignedDistance(bounds.Center());
        // Half the box's extent along the normal. For a box 4 wide and a normal along x it is 2: a
        // centre at distance 3 is inside, at 1 it crosses, and at -3 the whole box is out.
        const float reach = glm::dot(bounds.Size() / 2.0f, glm::abs(plane.normal));
        if (distance < -reach) {
            type = None;
            return {};
        }
        if (distance <= reach) intersectedPlanes.Add(plane);
    }
    type = intersectedPlanes.IsEmpty() ? Inside : Intersecting;
    return intersectedPlanes;
}
