// A smooth path of cubic Bézier curves, which moves with its object.
// Its `points` are in the object's space: the start, and then two handles and an end for each curve.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class BezierPath final : public Component {
public:
    static void Describe(TypeBuilder<BezierPath>& type);

    /// In the world, from the start at 0 to the end at 1. Each curve has an equal share of that range.
    Vec3 PointAt(float progress) const;

    void OnLoaded() override;

private:
    std::vector<Vec3> _points;
};

}  // namespace engine
