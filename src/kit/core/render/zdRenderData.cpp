/*
 * Keeps a piece of geometry as parallel lists, with one position, UV and colour per vertex, and
 * indices into them. Merge appends one buffer to another, and TransformPoints does the matrix work
 * for it and for other callers. Obtain and Release pass buffers through a pool and keep count of
 * the bytes that lie idle there, so that the pool stays under a limit.
 */
#include "kit/core/zdRenderData.h"

#include <fmt/core.h>

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

struct PoolUsage {
    int bytes = 0;
};

template <class T>
int StorageBytes(const zdList<T>& list) {
    return list.Capacity() * static_cast<int>(sizeof(T));
}

}  // namespace

// Each point is read in full before its result is written, so `result` may be the same array as
// `points`, as it is in Merge and ApplyTransform.
void TransformPoints(const Mat4& matrix, std::span<const Vec3> points, Vec3* result) {
    // Spelled out, because this loop touches every vertex of a screen and must be quick in debug builds too.
    const Vec4 x = matrix[0], y = matrix[1], z = matrix[2], origin = matrix[3];
    // Tested once for the whole run; only a projective matrix needs the division by w.
    const bool isAffine = x.w == 0 && y.w == 0 && z.w == 0 && origin.w == 1;
    for (const Vec3 *point = points.data(), *end = point + points.size(); point != end; ++point, ++result) {
        const float px = point->x, py = point->y, pz = point->z;
        result->x = x.x * px + y.x * py + z.x * pz + origin.x;
        result->y = x.y * px + y.y * py + z.y * pz + origin.y;
        result->z = x.z * px + y.z * py + z.z * pz + origin.z;
        if (!isAffine) *result /= x.w * px + y.w * py + z.w * pz + origin.w;
    }
}

zdRenderData::zdRenderData(int capacity)
    : Vertices(capacity), UV(capacity), Colors(capacity), Triangles(capacity), Normals(capacity), Tangents(capacity) {}

zdPooled<zdRenderData> zdRenderData::Obtain() {
    PoolUsage& usage = engine::Service<PoolUsage>();
    // Asked before Take, which shortens the pool. Only a buffer that came from the pool was
    // counted in the bytes.
    const bool isReused = zdPool<zdRenderData>::Count() > 0;
    zdPooled<zdRenderData> buffer = zdPool<zdRenderData>::Take();
    if (isReused) usage.bytes -= buffer->AllocatedSize();
    return buffer;
}

void zdRenderData::FlushObjectPool() {
    zdPool<zdRenderData>::Clear();
    engine::Service<PoolUsage>().bytes = 0;
}

void zdRenderData::Release() {
    PoolUsage* usage = engine::FindService<PoolUsage>();
    // Deletes the buffer when the service is gone or the pool would reach its limit. Nothing may
    // touch a member after that, hence the return.
    if (!usage || usage->bytes + AllocatedSize() >= MAX_ZDRENDERDATA_POOL_SIZE) {
        delete this;
        return;
    }
    Clear();
    usage->bytes += AllocatedSize();
    zdPool<zdRenderData>::Return(this);
}

void zdRenderData::Clear() {
    Material = nullptr;
    Shader = nullptr;
    Transform = Mat4(1);
    Checksum = 0;
    Intersection = zdIntersectionType::None;
    Vertices.Clear();
    UV.Clear();
    Triangles.Clear();
    Colors.Clear();
    Normals.Clear();
    Tangents.Clear();
}

// Merge appends the lists side by side, so a buffer with fewer UVs or colours than vertices would
// shift those of all that follow. An empty buffer is not valid either.
bool zdRenderData::IsValid() const {
    const int count = Vertices.Count();
    return count > 0 && count <= MAX_VERTICES && UV.Count() == count && Colors.Count() == count;
}

void zdRenderData::EnsureCapacity(int capacity) {
    Vertices.EnsureCapacity(capacity);
    UV.EnsureCapacity(capacity);
    Colors.EnsureCapacity(capacity);
    Normals.EnsureCapacity(capacity);
    Tangents.EnsureCapacity(capacity);
    // One and a half indices per vertex, rounded up, which is what quads need: 4 vertices give 6,
    // and 5 give 8.
    Triangles.EnsureCapacity(capacity + (capacity + 1) / 2);
}

void zdRenderData::Merge(const zdRenderData& buffer, bool transformVertices) {
    const int base = Vertices.Count();
    Vertices.AddRange(buffer.Vertices);
    if (transformVertices) {
        TransformPoints(buffer.Transform, {Vertices.begin() + base, Vertices.end()}, Vertices.begin() + base);
    }

    const int firstIndex = Triangles.Count();
    Triangles.AddRange(buffer.Triangles);
    // Only the new indices are shifted: onto a buffer of 4 vertices, a triangle 0, 1, 2 arrives as
    // 4, 5, 6.
    for (int *index = Triangles.begin() + firstIndex, *end = Triangles.end(); index != end; ++index) *index += base;

    UV.AddRange(buffer.UV);
    Colors.AddRange(buffer.Colors);
    if (!buffer.Normals.IsEmpty()) Normals.AddRange(buffer.Normals);
    if (!buffer.Tangents.IsEmpty()) Tangents.AddRange(buffer.Tangents);
}

void zdRenderData::ApplyTransform(const Mat4& matrix) {
    TransformPoints(matrix, Vertices, Vertices.Items());
    // The 3 by 3 part leaves out the translation, which must not affect a direction.
    for (Vec3& normal : Normals) normal = glm::mat3(matrix) * normal;
}

// Counts capacity, not content, so that Release adds the same size after Clear that Obtain later
// takes off.
int zdRenderData::AllocatedSize() const {
    return StorageBytes(Vertices) + StorageBytes(Normals) + StorageBytes(UV) + StorageBytes(Tangents) +
           StorageBytes(Triangles) + StorageBytes(Colors);
}

std::string zdRenderData::ToString() const {
    return fmt::format("V:{} T:{} U:{} C:{}", Vertices.Count(), Triangles.Count(), UV.Count(), Colors.Count());
}
