// Collects what the boxes of a rich text draw. Boxes that follow each other in one material share a buffer, so a page
// of words costs the screen one buffer and not one for each word. The buffers are used again by the next drawing.
#pragma once

#include <memory>
#include <vector>

#include "kit/core/zdRenderData.h"
#include "kit/text/sprites/zdQuad.h"

class zdMarkupCanvas {
public:
    /// Forgets the last drawing. `fallback` stands in for the material of a box that has none.
    void Begin(float pixelsToUnits, std::shared_ptr<engine::Material> fallback);

    /// Where the next box's upper-left corner lies, in pixels from the control's pivot.
    void MoveTo(engine::Vec2 upperLeft) { _origin = engine::Vec3(upperLeft, 0); }
    void UseMaterial(std::shared_ptr<engine::Material> material);

    // In pixels from the box's upper-left corner, with y up.
    void Add(const zdQuad& quad, engine::Color32 color);
    void Add(const zdRenderData& shape);

    void SetTransform(const engine::Mat4& localToWorld);
    const zdList<zdRenderData*>& Buffers() const { return _buffers; }

private:
    zdRenderData& BufferWithRoomFor(int vertices);

    std::vector<zdPooled<zdRenderData>> _owned;
    zdList<zdRenderData*> _buffers;  // those of `_owned` that are in use
    zdRenderData* _current = nullptr;
    std::shared_ptr<engine::Material> _material;
    std::shared_ptr<engine::Material> _fallback;
    engine::Vec3 _origin;
    float _pixelsToUnits = 1;
};
