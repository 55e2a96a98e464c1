// Triangles to draw, in one or more sub-meshes over the same vertices. It may be rewritten every frame: whatever it is
// handed is copied, and its storage is kept. A list that is shorter than the positions counts as absent.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class GlMesh;
struct MeshMarks;

class Mesh : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    Mesh();
    ~Mesh() override;

    /// Leaves no vertices and no sub-meshes.
    void Clear();

    /// For a mesh rewritten every frame, as a screen's is: its lists then take half as much room again as they need
    /// whenever they grow, from the first time on, so that a text of a letter more or a sprite that comes and goes
    /// fits in what they have. A mesh set once takes only the room it needs.
    void SetRewrittenOften(bool rewrittenOften) { _isRewrittenOften = rewrittenOften; }

    std::span<const Vec3> Positions() const { return _positions; }
    std::span<const Vec2> UVs() const { return _uvs; }
    std::span<const Color32> Colors() const { return _colors; }
    std::span<const Vec3> Normals() const { return _normals; }
    std::span<const Vec4> Tangents() const { return _tangents; }
    void SetPositions(std::span<const Vec3> positions);
    void SetUVs(std::span<const Vec2> uvs);
    void SetColors(std::span<const Color32> colors);
    void SetNormals(std::span<const Vec3> normals);
    void SetTangents(std::span<const Vec4> tangents);

    /// Overwrites a run of the positions. The bounds grow to hold them, but do not shrink.
    void ReplacePositions(int first, std::span<const Vec3> positions);

    int VertexCount() const { return static_cast<int>(_positions.size()); }
    /// How many vertices, and indices over all its sub-meshes, it has room for without growing: lists that it is
    /// filled from, or that follow what it holds, keep as much, so that they grow only when it does.
    std::size_t VertexRoom() const { return _positions.capacity(); }
    std::size_t IndexRoom() const;
    /// Around the positions.
    const Bounds& GetBounds() const { return _bounds; }

    int SubMeshCount() const { return _subMeshCount; }
    void SetSubMeshCount(int count);

    /// Three indices for each triangle, drawn in this order. Setting makes the sub-mesh if need be.
    std::span<const int> Triangles(int subMesh = 0) const;
    void SetTriangles(std::span<const int> indices, int subMesh = 0);

private:
    friend class GlDevice;

    template <class T>
    void Assign(std::vector<T>& list, std::span<const T> values);

    std::vector<Vec3> _positions;
    std::vector<Vec2> _uvs;
    std::vector<Color32> _colors;
    std::vector<Vec3> _normals;
    std::vector<Vec4> _tangents;
    std::vector<std::vector<int>> _triangles;  // those beyond the count are empty, and kept for their storage
    int _subMeshCount = 0;
    Bounds _bounds;
    bool _isStale = true;
    /// What it held when it was last sent to the card, for a picture's record: a hash of its contents, or for a mesh
    /// sent once a number of its own.
    std::uint64_t _contentHash = 0;
    bool _isRewrittenOften = false;
    std::unique_ptr<GlMesh> _onCard;
    /// For a mesh rewritten often, its triangles as a picture's record knows them.
    std::unique_ptr<MeshMarks> _marks;
};

}  // namespace engine
