#include "kit/text/markup/zdMarkupCanvas.h"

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
    _current = nullptr;
}

void zdMarkupCanvas::Add(zdQuad quad, engine::Color32 color) {
    quad.Place(_origin, _pixelsToUnits);
    quad.AppendTo(BufferWithRoomFor(4), color);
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
