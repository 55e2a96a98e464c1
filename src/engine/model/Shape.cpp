/*
 * Builds solids out of vertices and index triples, and merges, measures and hands on the result.
 * The builders give positions and normals, and AddTriangle works out the winding from those
 * normals, so corners may be listed in either direction but a wrong normal turns a face inside
 * out. Lathe and Tube join rings of vertices; Sphere is a lathe with its normals replaced, and
 * Extrusion sets two Flat lids on a band of walls. Faces share a vertex or a normal where the
 * surface should look smooth, and have their own where it creases.
 */
#include "engine/model/Shape.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

using Index = int;

/// Where a profile or an outline bends less than this, it is shaded as one smooth surface.
constexpr float CREASE_COSINE = 0.64f;  // 50 degrees

// Positions, normals and colours grow together here, since one index stands for an entry in all
// three.
Index AddVertex(Shape& shape, Vec3 position, Vec3 normal) {
    shape.positions.push_back(position);
    shape.normals.push_back(normal);
    shape.colors.push_back(WHITE32);
    return static_cast<Index>(shape.positions.size() - 1);
}

/// Winds the triangle to face the way its normals point, and leaves it out if it has no area.
void AddTriangle(Shape& shape, Index a, Index b, Index c) {
    const Vec3 facing = glm::cross(shape.positions[b] - shape.positions[a], shape.positions[c] - shape.positions[a]);
    // Where a lathe's profile touches the axis, a whole ring lies on one point and one triangle of
    // each quad collapses; this drops it.
    if (glm::dot(facing, facing) < 1e-16f) return;
    if (glm::dot(facing, shape.normals[a] + shape.normals[b] + shape.normals[c]) < 0) std::swap(b, c);
    shape.indices.insert(shape.indices.end(), {a, b, c});
}

// The corners must follow each other around the quad, as it is split along the line from a to c.
void AddQuad(Shape& shape, Index a, Index b, Index c, Index d) {
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

/// Joins two rings of `sides` vertices, given by their first.
void JoinRings(Shape& shape, Index lower, Index upper, Index sides) {
    for (Index side = 0; side < sides; ++side) {
        const Index next = (side + 1) % sides;
        AddQuad(shape, lower + side, lower + next, upper + next, upper + side);
    }
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The unit normal on the right-hand side of the way from one point to the other. Going up from (0,
// 0) to (0, 1) gives (1, 0), which is why profiles run from the bottom up and outlines
// anticlockwise: their right is the outside.
Vec2 RightOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2{to.y - from.y, from.x - to.x});
}

bool IsSmooth(Vec2 normal, Vec2 neighbour) {
    return glm::dot(normal, neighbour) > CREASE_COSINE;
}

Vec2 Smoothed(Vec2 normal, Vec2 neighbour) {
    return IsSmooth(normal, neighbour) ? Normalized(normal + neighbour) : normal;
}

std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    float area = 0;
    // This sums to twice the signed area. The unit square gives 2 when it is listed anticlockwise
    // and -2 when clockwise.
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

/// Whether the corner at `b` can be cut off an anticlockwise outline.
bool IsEar(const std::vector<Vec2>& points, const std::vector<Index>& left, Index a, Index b, Index c) {
    // A right turn is a hollow corner, and cutting it off would fill space outside the outline. A
    // straight corner passes this test, and its triangle is later dropped for having no area.
    if (Cross(points[b] - points[a], points[c] - points[b]) < 0) return false;
    return std::ranges::none_of(left, [&](Index other) {
        const auto isWithin = [&](Index from, Index to) {
            return Cross(points[to] - points[from], points[other] - points[from]) >= 0;
        };
        // A point on the triangle's border counts as within it and prevents the cut.
        return other != a && other != b && other != c && isWithin(a, b) && isWithin(b, c) && isWithin(c, a);
    });
}

/// A box has three vertices at each corner, one for each face that meets there. Bit n of a corner is its side on axis
/// n.
Index BoxVertex(int corner, int axis) {
    // This must match the order in which Box adds its vertices. Corner 5, at +x, -y and +z, has
    // its vertex for the y face at 5 * 3 + 1 = 16.
    return corner * 3 + axis;
}

}  // namespace

Shape Shape::Box(Vec3 size, float rounding) {
    const Vec3 half = size / 2.0f;
    // Limiting the cut to half the size keeps a thin box from turning inside out.
    const Vec3 cut = glm::min(Vec3{rounding}, half);
    Shape box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        // A vertex reaches the full half size along its own axis and is cut back along the other
        // two. With a half size of 1 and a cut of 0.2, the x vertex of corner 7 is at (1, 0.8,
        // 0.8).
        for (const Vec3& axis : {RIGHT, UP, FORWARD}) AddVertex(box, side * (half - cut + cut * axis), side * axis);
        // This triangle fills the cut-off corner. Without rounding it has no area and is left out,
        // as are the strips along the edges.
        AddTriangle(box, BoxVertex(corner, 0), BoxVertex(corner, 1), BoxVertex(corner, 2));
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const int along = 1 << axis, uBit = 1 << u, vBit = 1 << v;
        for (const int face : {0, along}) {
            AddQuad(box, BoxVertex(face, axis), BoxVertex(face | uBit, axis), BoxVertex(face | uBit | vBit, axis),
                    BoxVertex(face | vBit, axis));
        }
        // Each of the four edges parallel to this axis gets a strip that bridges the two faces
        // meeting there.
        for (const int edge : {0, uBit, vBit, uBit | vBit}) {
            AddQuad(box, BoxVertex(edge, u), BoxVertex(edge, v), BoxVertex(edge | along, v),
                    BoxVertex(edge | along, u));
        }
    }
    return box;
}

Shape Shape::Lathe(std::span<const Vec2> profile, int sides) {
    Shape lathe;
    const std::vector<Vec2> circle = Oval({1, 1}, sides);
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        const auto first = static_cast<Index>(lathe.positions.size());
        for (const Vec2& out : circle) {
            AddVertex(lathe, {out.x * point.x, point.y, out.y * point.x},
                      {out.x * normal.x, normal.y, out.y * normal.x});
        }
        return first;
    };
    Index ring = 0;
    Vec2 previous;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 normal = RightOf(profile[i], profile[i + 1]);
        const Vec2 next = i + 2 < profile.size() ? RightOf(profile[i + 1], profile[i + 2]) : normal;
        // After a smooth bend the last ring is shared, as its normals are already averaged. After
        // a crease a second ring is put in the same place with this segment's own normal, which
        // shows as a hard edge.
        const Index lower = IsSmooth(normal, previous) ? ring : addRing(profile[i], normal);
        ring = addRing(profile[i + 1], Smoothed(normal, next));
        JoinRings(lathe, lower, ring, sides);
        previous = normal;
    }
    return lathe;
}

Shape Shape::Sphere(float radius, int sides) {
    // With the least number, 4, the profile bends by 45 degrees at a ring. That is under the
    // crease limit, so the rings stay shared.
    const int bands = std::max(sides * 2 / 3, 4);
    std::vector<Vec2> profile{{0, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = PI * band / bands;
        profile.push_back(radius * Vec2{std::sin(angle), -std::cos(angle)});
    }
    profile.emplace_back(0, radius);
    Shape sphere = Lathe(profile, sides);
    std::ranges::transform(sphere.positions, sphere.normals.begin(), [](Vec3 point) { return Normalized(point); });
    return sphere;
}

Shape Shape::Flat(std::span<const Vec2> outline) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    Shape flat;
    for (const Vec2& point : points) AddVertex(flat, {point, 0}, FORWARD);

    std::vector<Index> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Cuts off one ear at a time and starts again from the front, since a cut can turn its
    // neighbours into ears. The loop also ends when a full pass finds none, so an outline that
    // crosses itself cannot hang it.
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const Index a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        if (!IsEar(points, left, a, b, c)) {
            ++i;
            continue;
        }
        AddTriangle(flat, a, b, c);
        left.erase(left.begin() + i);
        i = 0;
    }
    return flat;
}

Shape Shape::Extrusion(std::span<const Vec2> outline, float depth) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    const float z = depth / 2;
    Shape solid;
    const Shape lid = Flat(points);
    for (const float side : {1.0f, -1.0f}) {
        Mat4 placement;
        // For the back lid this mirrors z, which turns its normals round, and Append then corrects
        // the winding.
        placement[2].z = side;
        placement[3].z = side * z;
        solid.Append(lid, placement);
    }
    const std::size_t count = points.size();
    const auto edgeNormal = [&](std::size_t i) { return RightOf(points[i % count], points[(i + 1) % count]); };
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % count];
        // Adding `count` before taking 1 away keeps the unsigned index from passing below zero at
        // the first edge.
        const Vec3 atFrom{Smoothed(edgeNormal(i), edgeNormal(i + count - 1)), 0};
        const Vec3 atTo{Smoothed(edgeNormal(i), edgeNormal(i + 1)), 0};
        const Index first = AddVertex(solid, {from, -z}, atFrom);
        AddVertex(solid, {from, z}, atFrom);
        AddVertex(solid, {to, z}, atTo);
        AddVertex(solid, {to, -z}, atTo);
        AddQuad(solid, first, first + 1, first + 2, first + 3);
    }
    return solid;
}

Shape Shape::Tube(std::span<const Vec3> path, float radius, int sides) {
    // The path needs at least two points, as an open bar reads a neighbour at either end.
    const std::size_t last = path.size() - 1;
    const bool isRing = last > 2 && Near(path.front(), path.back());
    const std::vector<Vec2> circle = Oval({1, 1}, sides);
    Shape tube;
    Quat frame;
    for (std::size_t i = 0; i <= last; ++i) {
        // In a ring the last point repeats the first, so the true neighbours across the seam are
        // one step further in.
        const Vec3 before = i > 0 ? path[i - 1] : path[isRing ? last - 1 : 0];
        const Vec3 after = i < last ? path[i + 1] : path[isRing ? 1 : last];
        // Both directions are made unit length first, so the ring halves the bend however long the
        // two segments are.
        const Vec3 along = Normalized(Normalized(path[i] - before) + Normalized(after - path[i]));
        // Carrying the frame from point to point keeps the bar from twisting.
        frame = glm::normalize(Quat(frame * FORWARD, along) * frame);
        const auto ring = static_cast<Index>(tube.positions.size());
        for (const Vec2& point : circle) {
            const Vec3 out = frame * Vec3{point, 0};
            AddVertex(tube, path[i] + out * radius, out);
        }
        if (i > 0) JoinRings(tube, ring - sides, ring, sides);
    }
    if (isRing) return tube;

    // Closes an open end with a blunt cone whose tip stands 0.6 of the radius beyond the path's
    // end.
    const auto addTip = [&](Index ring, Vec3 end, Vec3 inner) {
        const Vec3 out = Normalized(end - inner);
        const Index tip = AddVertex(tube, end + out * radius * 0.6f, out);
        for (int side = 0; side < sides; ++side) AddTriangle(tube, tip, ring + side, ring + (side + 1) % sides);
    };
    addTip(0, path[0], path[1]);
    addTip(static_cast<Index>(last * sides), path[last], path[last - 1]);
    return tube;
}

// `other` must be a different shape, because its vectors are read while these grow.
void Shape::Append(const Shape& other, const Mat4& matrix) {
    const auto first = static_cast<Index>(positions.size());
    const glm::mat3 linear{matrix};
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling. A
    // matrix that flattens the shape has no inverse and cannot be used.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (const Vec3& position : other.positions) positions.emplace_back(matrix * Vec4{position, 1});
    for (const Vec3& normal : other.normals) normals.push_back(Normalized(forNormals * normal));
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());

    const bool isMirrored = glm::determinant(linear) < 0;
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        const Index a = first + other.indices[i], b = first + other.indices[i + 1], c = first + other.indices[i + 2];
        indices.insert(indices.end(), {a, isMirrored ? c : b, isMirrored ? b : c});
    }
}

void Shape::Paint(Color32 color) {
    std::ranges::fill(colors, color);
}

Bounds Shape::Extent() const {
    if (positions.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box when the shape lies away from
    // it.
    Bounds extent{positions.front(), positions.front()};
    for (const Vec3& position : positions) extent.Include(position);
    return extent;
}

void Shape::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    indices.clear();
}

void Shape::CopyTo(Mesh& mesh) const {
    mesh.SetPositions(positions);
    mesh.SetNormals(normals);
    mesh.SetColors(colors);
    mesh.SetTriangles(indices);
}

Bounds Joined(const std::optional<Bounds>& before, Bounds bounds) {
    if (!before) return bounds;
    return {glm::min(before->min, bounds.min), glm::max(before->max, bounds.max)};
}

// The points run anticlockwise. Four of them lie at 45, 135, 225 and 315 degrees.
std::vector<Vec2> Oval(Vec2 radii, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Starting half a step round puts a flat side, and no corner, to the front of a four- or eight-sided shape.
        const float angle = 2 * PI * (i + 0.5f) / count;
        points.push_back(radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return points;
}

}  // namespace engine
