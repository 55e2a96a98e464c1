/*
 * Evaluates a chain of cubic curves in which each inner end point is also the next curve's start,
 * so n curves need 3n + 1 points.
 */
#include "engine/animation/BezierPath.h"

#include <algorithm>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Transform.h"

namespace engine {

void BezierPath::Describe(TypeBuilder<BezierPath>& type) {
    type.Field("points", &BezierPath::_points).Method("PointAt", &BezierPath::PointAt);
}

void BezierPath::OnLoaded() {
    if (_points.size() < 4 || _points.size() % 3 != 1) throw std::runtime_error("a path has 4, 7, 10 ... points");
}

Vec3 BezierPath::PointAt(float progress) const {
    const int curves = (static_cast<int>(_points.size()) - 1) / 3;
    if (curves < 1) return GetTransform().Position();

    const float along = Clamp01(progress) * curves;
    // At 1 the index would run past the last curve, so it is held there with t at 1. With 7
    // points, 0.75 gives 1.5: curve 1, half way.
    const int curve = std::min(TruncateToInt(along), curves - 1);
    const float t = along - curve, u = 1 - t;
    const Vec3* p = &_points[3 * curve];
    return GetTransform().PointToWorld(u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] +
                                       t * t * t * p[3]);
}

}  // namespace engine
