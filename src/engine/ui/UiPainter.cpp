#include "engine/ui/UiPainter.h"

#include <array>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

/// A convex shape. Each of the four cuts adds a corner at most; the rest of the room is for rounding errors.
struct Outline {
    void Add(const UiVertex& corner) {
        if (count < std::ssize(corners)) corners[count++] = corner;
    }

    std::array<UiVertex, 10> corners;
    int count = 0;
};

/// Keeps the part where `side * (position[axis] - limit)` is not negative.
Outline Cut(const Outline& outline, int axis, float limit, float side) {
    Outline kept;
    for (int i = 0; i < outline.count; ++i) {
        const UiVertex& from = outline.corners[i];
        const UiVertex& to = outline.corners[(i + 1) % outline.count];
        const float fromInside = side * (from.position[axis] - limit);
        const float toInside = side * (to.position[axis] - limit);
        if (fromInside >= 0) kept.Add(from);
        if ((fromInside >= 0) == (toInside >= 0)) continue;
        const float share = fromInside / (fromInside - toInside);
        kept.Add({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
    }
    return kept;
}

Outline CutTo(Outline outline, Rect clip) {
    for (int axis = 0; axis < 2; ++axis) {
        outline = Cut(Cut(outline, axis, clip.Min()[axis], 1), axis, clip.Max()[axis], -1);
    }
    return outline;
}

template <class T>
bool SameBytes(std::span<const T> a, std::type_identity_t<std::span<const T>> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

void UiPainter::Clear() {
    _positions.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();
    _batchCount = 0;
    _startsOver = false;
}

void UiPainter::Use(const Material* material, const std::shared_ptr<Texture>& texture) {
    if (!material) {
        if (!_flat.GetShader()) _flat.SetShader(Shader::Require(Shader::FLAT));
        material = &_flat;
    }
    if (_batchCount > 0) {
        const Batch& last = _batches[_batchCount - 1];
        if (last.source == material && last.material.MainTexture() == texture) return;
    }

    if (_batchCount == std::ssize(_batches)) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.source = material;
    batch.firstIndex = _indices.size();
    batch.material = *material;
    batch.material.SetMainTexture(texture);
    // The shapes are cut here, so the shader is to clip nothing.
    batch.material.SetTextureScale(Vec2(0));
    batch.material.SetTextureOffset(Vec2(0));
}

void UiPainter::Quad(const UiPlacement& placement, Rect area, Rect uv, Color32 color) {
    const float right = area.x + area.width, top = area.y + area.height;
    const float uRight = uv.x + uv.width, vTop = uv.y + uv.height;
    const std::array<UiVertex, 4> corners{{
        {{area.x, area.y}, {uv.x, uv.y}},
        {{area.x, top}, {uv.x, vTop}},
        {{right, top}, {uRight, vTop}},
        {{right, area.y}, {uRight, uv.y}},
    }};
    Polygon(placement, corners, color);
}

void UiPainter::Polygon(const UiPlacement& placement, std::span<const UiVertex> corners, Color32 color) {
    Outline outline;
    bool needsCutting = false;
    for (const UiVertex& corner : corners) {
        const Vec2 position = placement.ToScreen(corner.position);
        needsCutting = needsCutting || !placement.clip.Contains(position);
        outline.Add({position, corner.uv});
    }
    if (needsCutting) outline = CutTo(outline, placement.clip);

    const int first = static_cast<int>(_positions.size());
    for (int i = 0; i < outline.count; ++i) {
        _positions.emplace_back(outline.corners[i].position, 0.0f);
        _uvs.push_back(outline.corners[i].uv);
        _colors.push_back(color);
        if (i >= 2) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
}

void UiPainter::Submit(DrawList& list) {
    _batches.resize(_batchCount);  // lets go of the textures that are no longer shown
    UpdateMesh();
    list.Begin({.viewProjection = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y)});
    for (int batch = 0; batch < _batchCount; ++batch) list.Add(_mesh, batch, _batches[batch].material, Mat4());
}

/// Touches only what differs, so that a still screen is not sent to the graphics card again.
void UiPainter::UpdateMesh() {
    if (!SameBytes(_mesh.Positions(), _positions)) _mesh.SetPositions(_positions);
    if (!SameBytes(_mesh.UVs(), _uvs)) _mesh.SetUVs(_uvs);
    if (!SameBytes(_mesh.Colors(), _colors)) _mesh.SetColors(_colors);
    if (_mesh.SubMeshCount() != _batchCount) _mesh.SetSubMeshCount(_batchCount);
    for (int batch = 0; batch < _batchCount; ++batch) {
        if (!SameBytes(_mesh.Triangles(batch), IndicesOf(batch))) _mesh.SetTriangles(IndicesOf(batch), batch);
    }
    // As much room as the mesh, taken in the frame in which it grew, so that a shape cut into a corner more, as the
    // watch is as it swells at its warning, finds room here whenever it finds room there.
    _positions.reserve(_mesh.VertexRoom());
    _uvs.reserve(_mesh.VertexRoom());
    _colors.reserve(_mesh.VertexRoom());
    _indices.reserve(_mesh.IndexRoom());
}

std::span<const int> UiPainter::IndicesOf(int batch) const {
    const std::size_t begin = _batches[batch].firstIndex;
    const std::size_t end = batch + 1 < _batchCount ? _batches[batch + 1].firstIndex : _indices.size();
    return std::span(_indices).subspan(begin, end - begin);
}

}  // namespace engine
