/*
 * Small helpers for the arithmetic of placing controls: rounding, pivots, rectangles, margins and
 * text search. They keep no state, and apart from ConstrainPadding, which changes the margins it
 * is given, they return new values. The pivot functions build on one another: AsOffset gives a
 * fraction of the size, TransformToUpperLeft turns it into a vector with y pointing up, and the
 * other two derive from that.
 */
#include "kit/core/zdExtensions.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

using engine::Rect;
using engine::Round;
using engine::Vec2;
using engine::Vec3;

namespace zdVectorExtensions {

Vec2 RoundToInt(Vec2 vector) {
    return {Round(vector.x), Round(vector.y)};
}

Vec3 RoundToInt(Vec3 vector) {
    return {Round(vector.x), Round(vector.y), Round(vector.z)};
}

Vec2 FloorToInt(Vec2 vector) {
    return glm::floor(vector);
}

Vec3 FloorToInt(Vec3 vector) {
    return glm::floor(vector);
}

Vec2 CeilToInt(Vec2 vector) {
    return glm::ceil(vector);
}

Vec3 CeilToInt(Vec3 vector) {
    return glm::ceil(vector);
}

Vec2 Quantize(Vec2 vector, float step) {
    // This goes to the nearest multiple, unlike the number version, which goes down: with a step
    // of 5, 8 becomes 10 here and 5 there. The step must not be zero.
    return RoundToInt(vector / step) * step;
}

Vec3 Quantize(Vec3 vector, float step) {
    return RoundToInt(vector / step) * step;
}

Vec2 Scale(Vec2 vector, float x, float y) {
    return vector * Vec2(x, y);
}

Vec3 Scale(Vec3 vector, float x, float y, float z) {
    return vector * Vec3(x, y, z);
}

bool IsNaN(Vec3 vector) {
    return glm::any(glm::isnan(vector));
}

// Only one turn is added or removed: -30 becomes 330 and 400 becomes 40, but 800 becomes 440.
// Angles from -360 up to, but not including, 720 end up within a single turn.
Vec3 ClampRotation(Vec3 degrees) {
    const auto wrapOnce = [](float angle) {
        if (angle < 0) angle += 360;
        return angle >= 360 ? angle - 360 : angle;
    };
    return {wrapOnce(degrees.x), wrapOnce(degrees.y), wrapOnce(degrees.z)};
}

}  // namespace zdVectorExtensions

namespace zdNumberExtensions {

int Quantize(int value, int step) {
    // Integer division cuts towards zero, so -7 with a step of 5 gives -5, while the float version
    // floors it to -10.
    return step > 0 ? value / step * step : value;
}

float Quantize(float value, float step) {
    return step > 0 ? std::floor(value / step) * step : value;
}

int RoundToNearest(int value, int step) {
    if (step <= 0) return value;
    const int remainder = value % step;
    // With a step of 5, 13 leaves 3 against 2 and goes up to 15, while 12 leaves 2 against 3 and
    // goes down to 10. Comparing with step - remainder avoids doubling the remainder, which could
    // overflow.
    const bool roundsUp = remainder > 0 && remainder >= step - remainder;
    return value - remainder + (roundsUp ? step : 0);
}

float RoundToNearest(float value, float step) {
    if (step <= 0) return value;
    const float below = Quantize(value, step);
    // The small tolerance lets a value that float error left just under the half still round up.
    return value - below >= step * 0.5f - ZD_SMALLEST ? below + step : below;
}

}  // namespace zdNumberExtensions

namespace zdPivotExtensions {
namespace {

bool IsKnown(zdPivotPoint pivot) {
    // This relies on the pivots being numbered without gaps between these two.
    return pivot >= zdPivotPoint::TopLeft && pivot <= zdPivotPoint::BottomRight;
}

}  // namespace

Vec2 AsOffset(zdPivotPoint pivot) {
    if (!IsKnown(pivot)) return {0, 0};
    const int index = static_cast<int>(pivot);
    // Pivots run row by row, three to a row. Index 5 gives column 2 and row 1, so (1, 0.5): the
    // right edge, halfway down.
    return Vec2(index % 3, index / 3) * 0.5f;
}

Vec3 TransformToUpperLeft(zdPivotPoint pivot, Vec2 size) {
    // AsOffset would quietly return zero for an unknown pivot, so it is refused here first.
    if (!IsKnown(pivot)) {
        throw std::invalid_argument(fmt::format("Unhandled zdPivotPoint value: {}", static_cast<int>(pivot)));
    }
    const Vec2 offset = AsOffset(pivot) * size;
    // The corner lies to the left of and above the pivot. For the centre of a 100 x 40 control
    // this is (-50, 20).
    return {-offset.x, offset.y, 0};
}

Vec3 UpperLeftToTransform(zdPivotPoint pivot, Vec2 size) {
    return TransformToUpperLeft(pivot, size) * Vec3(-1, -1, 1);
}

Vec3 TransformToCenter(zdPivotPoint pivot, Vec2 size) {
    // From the corner, the centre is half the width to the right and half the height down, which
    // comes to zero for a centre pivot.
    return TransformToUpperLeft(pivot, size) + Vec3(size.x / 2, -size.y / 2, 0);
}

}  // namespace zdPivotExtensions

namespace zdRectExtensions {

bool IsEmpty(const Rect& rect) {
    return rect.x == rect.Max().x || rect.y == rect.Max().y;
}

bool Intersects(const Rect& a, const Rect& b) {
    // Rectangles that merely touch count as intersecting, and their Intersection then has no width
    // or no height.
    return !(a.Max().x < b.x || a.Max().y < b.y || a.x > b.Max().x || a.y > b.Max().y);
}

Rect Intersection(const Rect& a, const Rect& b) {
    if (!Intersects(a, b)) return {};
    return Rect::Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

Rect Union(const Rect& a, const Rect& b) {
    // The result also covers any gap between the two, and an empty rectangle still stretches it to
    // its position.
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool Contains(const Rect& outer, const Rect& inner) {
    // Shared edges count as inside, so a rectangle contains itself.
    return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x && outer.Max().y >= inner.Max().y;
}

Rect RoundToInt(const Rect& rect) {
    // Position and size are rounded separately, so the far edge can differ from its own rounding:
    // x 0.4 with width 1.4 ends at 1, though 1.8 would round to 2.
    return {Round(rect.x), Round(rect.y), Round(rect.width), Round(rect.height)};
}

std::string Debug(const Rect& rect) {
    // The last two numbers are the far corner, not the width and height.
    return fmt::format("[{},{},{},{}]", rect.x, rect.y, rect.Max().x, rect.Max().y);
}

zdMargins& ConstrainPadding(zdMargins& margins) {
    for (int* side : {&margins.left, &margins.right, &margins.top, &margins.bottom}) *side = std::max(*side, 0);
    return margins;
}

}  // namespace zdRectExtensions

namespace zdStringExtensions {
namespace {

std::size_t FindIgnoringCase(std::string_view text, std::string_view pattern) {
    // The unsigned char parameters matter, because std::toupper is undefined for negative values
    // other than EOF.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); };
    const auto found = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), sameLetter);
    // An empty pattern is found at 0 even in an empty text, where begin and end are the same,
    // which matches std::string_view::find.
    return found == text.end() && !pattern.empty() ? std::string_view::npos : found - text.begin();
}

}  // namespace

bool Contains(std::string_view value, std::string_view pattern, bool caseInsensitive) {
    if (!caseInsensitive) return value.find(pattern) != std::string_view::npos;
    return FindIgnoringCase(value, pattern) != std::string_view::npos;
}

std::string MakeRelativePath(std::string_view path) {
    // The folder is matched in any case but returned as written: "work/assets/ui/a.png" gives
    // "assets/ui/a.png". A path without it comes back whole.
    const std::size_t start = FindIgnoringCase(path, "Assets/");
    return std::string(start == std::string_view::npos ? path : path.substr(start));
}

}  // namespace zdStringExtensions
