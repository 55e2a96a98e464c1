/*
 * Packs a mesh into one vertex buffer and one index buffer and draws its sub-meshes from them. An
 * upload lays the attributes that the mesh has end to end, then the indices, noting where each
 * sub-mesh begins. Drawing relies on those notes and on the layout object, so an upload has to
 * come first.
 */
#include "engine/render/gl/GlMesh.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// The locations in content/shaders/Common.glsl.
enum Location : GLuint { POSITION, UV, COLOR, NORMAL, TANGENT };

struct Attribute {
    Location location;
    GLint components;
    GLenum type;
    std::span<const std::byte> bytes;  // empty when the mesh lacks it
};

// Gives an attribute only when it covers every vertex: beside 4 positions, 3 colours count as none
// and 6 normals are cut to 4.
template <class T>
std::span<const std::byte> BytesOf(std::span<const T> values, std::size_t vertexCount) {
    return std::as_bytes(values.first(values.size() < vertexCount ? 0 : vertexCount));
}

}  // namespace

GlMesh::GlMesh() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_layout);
}

void GlMesh::Upload(const Mesh& mesh) {
    // Bound first, since it records the attribute pointers and the index buffer that are set after
    // it.
    glBindVertexArray(_layout);
    UploadVertices(mesh);
    UploadIndices(mesh);
}

void GlMesh::UploadVertices(const Mesh& mesh) {
    const std::size_t count = mesh.Positions().size();
    const std::array<Attribute, 5> attributes{{
        {POSITION, 3, GL_FLOAT, BytesOf(mesh.Positions(), count)},
        {UV, 2, GL_FLOAT, BytesOf(mesh.UVs(), count)},
        {COLOR, 4, GL_UNSIGNED_BYTE, BytesOf(mesh.Colors(), count)},
        {NORMAL, 3, GL_FLOAT, BytesOf(mesh.Normals(), count)},
        {TANGENT, 4, GL_FLOAT, BytesOf(mesh.Tangents(), count)},
    }};
    _hasColors = !attributes[COLOR].bytes.empty();

    std::size_t total = 0;
    for (const Attribute& attribute : attributes) total += attribute.bytes.size();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);

    std::size_t offset = 0;
    for (const auto& [location, components, type, bytes] : attributes) {
        if (bytes.empty()) {
            // An earlier upload may have switched it on.
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        glEnableVertexAttribArray(location);
        // Bytes are scaled so that 255 reads as 1. The offset counts from the start of the buffer
        // bound above: with 4 vertices, UVs begin after 4 * 12 = 48 bytes of positions.
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, 0, reinterpret_cast<void*>(offset));
        offset += bytes.size();
    }
}

void GlMesh::UploadIndices(const Mesh& mesh) {
    const auto isVertex = [count = mesh.VertexCount()](int index) { return index >= 0 && index < count; };
    _ranges.clear();
    std::size_t total = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        std::span<const int> indices = mesh.Triangles(subMesh);
        if (!std::ranges::all_of(indices, isVertex)) {
            Log::Error("The mesh '{}' names a vertex that it does not have", mesh.Name());
            // The empty range still takes its place in the list, so later sub-meshes keep their
            // numbers.
            indices = {};
        }
        // Sub-meshes of 6 and 3 indices give {0, 6} and {24, 3}, 36 bytes in all.
        _ranges.push_back({total, static_cast<int>(indices.size())});
        total += indices.size_bytes();
    }

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        // The count comes from the range, not from the mesh, so a sub-mesh left out above sends
        // nothing.
        const auto [offset, count] = _ranges[subMesh];
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, count * sizeof(int), mesh.Triangles(subMesh).data());
    }
}

void GlMesh::Draw(int subMesh, int copies) const {
    const auto [offset, count] = _ranges[subMesh];
    glBindVertexArray(_layout);
    // What an absent attribute reads belongs to the context, not to the layout, so white is set
    // again at each such draw.
    if (!_hasColors) glVertexAttrib4f(COLOR, 1, 1, 1, 1);
    if (copies == 1) return glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset), copies);
}

}  // namespace engine
