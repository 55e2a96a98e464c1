/*
 * Gathers the quads and meshes of a rich text into pooled vertex buffers, offsetting and scaling
 * each vertex on the way in. Begin opens a drawing, MoveTo and UseMaterial set the state that
 * later Add calls read, and SetTransform belongs at the end because it reaches only the buffers
 * already in use. A new material or a full buffer makes the next Add start another buffer.
 */
#include "kit/text/markup/zdMarkupCanvas.h"

#include <algorithm>

void zdMarkupCanvas::Begin(float pixelsToUnits, std::shared_ptr<engine::Material> fallback) {
    for (zdRenderData* buffer : _buffers) buffer->Clear();
    _buffers.Clear();
    _current = nullptr;
    _material = _fallback = std::move(fallback);
    _pixelsToUnits = pixelsToUnits;
}

void zdMarkupCanvas::UseMaterial(std::shared_ptr<engine::Material> material) {
    if (!material) material = _fallback;
    if (material == _material) return;
    _material = std::move(material);
    // Only ends the sharing. The next Add takes the new buffer, so a material under which nothing
    // is drawn costs none.
    _current = nullptr;
}

// Placed as it is copied, which is the whole cost of a letter once it is found.
void zdMarkupCanvas::Add(const zdQuad& quad, engine::Color32 color) {
    zdRenderData& buffer = BufferWithRoomFor(4);
    // Read before the vertices are added: the indices count from the quad's first corner, so a
    // second quad starts at 4.
    const int first = buffer.Vertices.Count();
    int* index = buffer.Triangles.Extend(zdQuad::TRIANGLE_INDICES.size());
    for (const int offset : zdQuad::TRIANGLE_INDICES) *index++ = first + offset;
    engine::Vec3* vertex = buffer.Vertices.Extend(4);
    for (const engine::Vec3& corner : quad.corners) *vertex++ = (corner + _origin) * _pixelsToUnits;
    std::copy(quad.uv.begin(), quad.uv.end(), buffer.UV.Extend(4));
    std::fill_n(buffer.Colors.Extend(4), 4, color);
}

void zdMarkupCanvas::Add(const zdRenderData& shape) {
    if (shape.Vertices.IsEmpty()) return;
    zdRenderData& buffer = BufferWithRoomFor(shape.Vertices.Count());
    const int first = buffer.Vertices.Count();
    buffer.Merge(shape, false);
    for (engine::Vec3& vertex : std::span(buffer.Vertices).subspan(first)) vertex = (vertex + _origin) * _pixelsToUnits;
}

void zdMarkupCanvas::SetTransform(const engine::Mat4& localToWorld) {
    for (zdRenderData* buffer : _buffers) buffer->Transform = localToWorld;
}

zdRenderData& zdMarkupCanvas::BufferWithRoomFor(int vertices) {
    if (!_current || _current->Vertices.Count() + vertices > zdRenderData::MAX_VERTICES) {
        // The buffers in use are the first ones of `_owned`, in order, so their count is also the
        // index of the next free one.
        if (_buffers.Count() == std::ssize(_owned)) _owned.push_back(zdRenderData::Obtain());
        _current = _owned[_buffers.Count()].get();
        _current->Material = _material;
        _buffers.Add(_current);
    }
    // The lists would grow by small blocks, copying themselves each time.
    const int needed = _current->Vertices.Count() + vertices;
    if (needed > _current->Vertices.Capacity()) _current->EnsureCapacity(needed * 2);
    return *_current;
}
