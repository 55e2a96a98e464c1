// Coloured triangles, and the solids that models are put together from.
// A triangle is seen from the side on which its corners run clockwise.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Mesh;

struct Shape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    std::vector<int> indices;

    /// A box around the origin whose edges are cut back by `rounding` and shaded as if round.
    static Shape Box(Vec3 size, float rounding);
    /// Spins a profile of (radius, height) points about the y axis. Points listed from the bottom up face outwards.
    static Shape Lathe(std::span<const Vec2> profile, int sides);
    static Shape Sphere(float radius, int sides);
    /// A one-sided outline in the x-y plane, seen from +z. It may be concave, but must not cross itself.
    static Shape Flat(std::span<const Vec2> outline);
    /// An outline in the x-y plane given a thickness along z, half to each side.
    static Shape Extrusion(std::span<const Vec2> outline, float depth);
    /// A round bar through the points. It is a closed ring when the last point is the first.
    static Shape Tube(std::span<const Vec3> path, float radius, int sides);

    /// Adds a transformed copy of `other`, which still faces outwards if the matrix mirrors it.
    void Append(const Shape& other, const Mat4& matrix = {});
    void Paint(Color32 color);
    void Clear();

    Bounds Extent() const;
    void CopyTo(Mesh& mesh) const;
};

/// The box around `bounds` and whatever came before it.
Bounds Joined(const std::optional<Bounds>& before, Bounds bounds);

/// `count` points around an ellipse.
std::vector<Vec2> Oval(Vec2 radii, int count);

}  // namespace engine
