/*
 * Keeps copies of vertex lists and triangle indices, reusing their storage from one rewrite to the
 * next. The list setters go through Assign, which marks the mesh stale; SetPositions also rebuilds
 * the bounds.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/reflection/Reflection.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/PictureRecord.h"

namespace engine {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Property("VertexCount", &Mesh::VertexCount).Property("SubMeshCount", &Mesh::SubMeshCount);
}

Mesh::Mesh() = default;

Mesh::~Mesh() = default;

template <class T>
void Mesh::Assign(std::vector<T>& list, std::span<const T> values) {
    if (values.size() > list.capacity()) {
        // With room for 100, 101 values reserve 150, or 151 if rewritten often. From no room, 100
        // values reserve 100 or 150.
        const std::size_t least = _isRewrittenOften ? values.size() * 3 / 2 : values.size();
        list.reserve(std::max(least, list.capacity() * 3 / 2));
    }
    list.assign(values.begin(), values.end());
    _isStale = true;
}

void Mesh::Clear() {
    SetPositions({});
    SetUVs({});
    SetColors({});
    SetNormals({});
    SetTangents({});
    SetSubMeshCount(0);
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    Assign(_positions, positions);
    // Starts from a point of the mesh, so that the box is no larger than the positions need.
    _bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    for (const Vec3& position : positions) _bounds.Include(position);
}

void Mesh::ReplacePositions(int first, std::span<const Vec3> positions) {
    for (const Vec3& position : positions) {
        // Throws std::out_of_range if the run passes the end, since this adds no vertices.
        _positions.at(first++) = position;
        _bounds.Include(position);
    }
    _isStale = true;
}

void Mesh::SetUVs(std::span<const Vec2> uvs) {
    Assign(_uvs, uvs);
}

void Mesh::SetColors(std::span<const Color32> colors) {
    Assign(_colors, colors);
}

void Mesh::SetNormals(std::span<const Vec3> normals) {
    Assign(_normals, normals);
}

void Mesh::SetTangents(std::span<const Vec4> tangents) {
    Assign(_tangents, tangents);
}

void Mesh::SetSubMeshCount(int count) {
    count = std::max(count, 0);
    // The outer list never shrinks: dropped sub-meshes are cleared but keep their storage for
    // later.
    if (count > std::ssize(_triangles)) _triangles.resize(count);
    for (int dropped = count; dropped < _subMeshCount; ++dropped) _triangles[dropped].clear();
    _subMeshCount = count;
    _isStale = true;
}

std::size_t Mesh::IndexRoom() const {
    std::size_t room = 0;
    // Counts the room of dropped sub-meshes too.
    for (const std::vector<int>& indices : _triangles) room += indices.capacity();
    return room;
}

std::span<const int> Mesh::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= _subMeshCount) return {};
    return _triangles[subMesh];
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    if (subMesh >= _subMeshCount) SetSubMeshCount(subMesh + 1);
    // A negative number makes no sub-mesh above, and at() throws.
    Assign(_triangles.at(subMesh), indices);
}

}  // namespace engine
