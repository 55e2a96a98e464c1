// The kit's mesh buffer. A control fills one with its quads when it rebuilds; the manager merges the buffers of all
// visible controls into one for each draw call. Buffers are pooled and keep their storage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "kit/core/zdList.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

/// Where a buffer lies relative to a clip region.
enum class zdIntersectionType { None, Inside, Intersecting };

class zdRenderData final : public IPoolable {
public:
    static constexpr int MAX_ZDRENDERDATA_POOL_SIZE = 5 * 1024 * 1024;  // bytes
    static constexpr int MAX_VERTICES = 65000;                          // in one control's buffer

    explicit zdRenderData(int capacity = 32);

    static zdPooled<zdRenderData> Obtain();
    static void FlushObjectPool();

    /// Only for a buffer that came from Obtain. The pool keeps it unless that would take it to its limit.
    void Release() override;

    /// Empties the lists and forgets the material, the shader, the matrix and the clip result.
    void Clear();

    /// Whether there are vertices, not too many, and a texture coordinate and a colour for each.
    bool IsValid() const;

    /// Makes room for that many vertices and the indices of as many quads.
    void EnsureCapacity(int capacity);

    /// Appends another buffer, whose vertices are placed by its own `Transform` when asked.
    void Merge(const zdRenderData& buffer, bool transformVertices = true);

    /// Moves the vertices and turns the normals.
    void ApplyTransform(const engine::Mat4& matrix);

    /// The bytes of storage that the lists hold.
    int AllocatedSize() const;

    std::string ToString() const;

    std::shared_ptr<engine::Material> Material;  // a buffer without one is never drawn
    std::shared_ptr<engine::Shader> Shader;      // replaces the material's own when set
    engine::Mat4 Transform;                      // from the buffer's space to the world

    zdList<engine::Vec3> Vertices;
    zdList<engine::Vec2> UV;
    zdList<engine::Color32> Colors;
    zdList<int> Triangles;          // three indices for each, counted from this buffer's first vertex
    zdList<engine::Vec3> Normals;   // one for each vertex, or none at all
    zdList<engine::Vec4> Tangents;  // likewise

    std::uint32_t Checksum = 0;  // of the control's state when `Intersection` was found
    zdIntersectionType Intersection = zdIntersectionType::None;
};

/// Writes `points`, moved by `matrix`, to `result`, which may be the same storage.
void TransformPoints(const engine::Mat4& matrix, std::span<const engine::Vec3> points, engine::Vec3* result);

/// A control that draws with several materials, such as a background and a text.
class IZDMultiRender {
public:
    /// Called in place of the single-buffer rebuild, in every pass. The control keeps the list and its buffers,
    /// rebuilds them only while `isControlInvalidated` is set and clears that mark itself, and gives each buffer its
    /// current local-to-world `Transform`. None draws nothing; entries may be none too.
    virtual const zdList<zdRenderData*>* RenderMultiple() = 0;

protected:
    ~IZDMultiRender() = default;
};
