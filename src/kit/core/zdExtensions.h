// The arithmetic that controls and renderers repeat everywhere: snapping to pixels and steps, converting between
// pivots, and combining rectangles. Rounding takes halves to the even neighbour unless a function says otherwise.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "kit/core/zdTypes.h"

/// The smallest positive float: the kit's threshold between "nothing" and "something".
constexpr float ZD_SMALLEST = std::numeric_limits<float>::denorm_min();

/// What stands for "no position" on each axis, as when a ray misses.
constexpr float ZD_NOWHERE = std::numeric_limits<float>::lowest();

namespace zdVectorExtensions {

// The results are whole numbers, but still floats.
engine::Vec2 RoundToInt(engine::Vec2 vector);
engine::Vec3 RoundToInt(engine::Vec3 vector);
engine::Vec2 FloorToInt(engine::Vec2 vector);
engine::Vec3 FloorToInt(engine::Vec3 vector);
engine::Vec2 CeilToInt(engine::Vec2 vector);
engine::Vec3 CeilToInt(engine::Vec3 vector);

/// The nearest multiples of `step`, which must be positive.
engine::Vec2 Quantize(engine::Vec2 vector, float step);
engine::Vec3 Quantize(engine::Vec3 vector, float step);

engine::Vec2 Scale(engine::Vec2 vector, float x, float y);
engine::Vec3 Scale(engine::Vec3 vector, float x, float y, float z);

bool IsNaN(engine::Vec3 vector);

/// Brings each angle one turn closer to [0, 360).
engine::Vec3 ClampRotation(engine::Vec3 degrees);

}  // namespace zdVectorExtensions

/// A step of 0 or less leaves the value as it is.
namespace zdNumberExtensions {

/// The multiple of `step` towards zero.
int Quantize(int value, int step);
/// The multiple of `step` at or below the value.
float Quantize(float value, float step);

/// Halves round up; negative values round towards zero.
int RoundToNearest(int value, int step);
/// Halves round up.
float RoundToNearest(float value, float step);

}  // namespace zdNumberExtensions

/// Offsets in pixels within a rectangle of `size`, with y up.
namespace zdPivotExtensions {

engine::Vec3 TransformToUpperLeft(zdPivotPoint pivot, engine::Vec2 size);
engine::Vec3 UpperLeftToTransform(zdPivotPoint pivot, engine::Vec2 size);
engine::Vec3 TransformToCenter(zdPivotPoint pivot, engine::Vec2 size);

/// The pivot as a fraction of the size, from the upper-left corner with y down.
engine::Vec2 AsOffset(zdPivotPoint pivot);

}  // namespace zdPivotExtensions

namespace zdRectExtensions {

bool IsEmpty(const engine::Rect& rect);
/// Rectangles that only touch intersect too.
bool Intersects(const engine::Rect& a, const engine::Rect& b);
engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b);
engine::Rect Union(const engine::Rect& a, const engine::Rect& b);
/// Whether `inner` lies wholly inside `outer`, edges included.
bool Contains(const engine::Rect& outer, const engine::Rect& inner);
engine::Rect RoundToInt(const engine::Rect& rect);
std::string Debug(const engine::Rect& rect);

/// Raises each side to at least 0, in place.
zdMargins& ConstrainPadding(zdMargins& margins);

}  // namespace zdRectExtensions

namespace zdRectOffsetExtensions {

constexpr zdMargins Empty;

}  // namespace zdRectOffsetExtensions

namespace zdStringExtensions {

bool Contains(std::string_view value, std::string_view pattern, bool caseInsensitive);

/// The part of `path` from its asset folder on; the whole path when it has none.
std::string MakeRelativePath(std::string_view path);

}  // namespace zdStringExtensions
