/*
 * Unrolls indexed triangles into separate vertices at the end of another buffer, so a quad of four
 * vertices and six indices adds six.
 */
#include "kit/core/render/zdClippingUtil.h"

#include "kit/core/zdRenderData.h"

void zdClippingUtil::Clip(std::span<const engine::Plane>, const zdRenderData& source, zdRenderData& dest) {
    const int base = dest.Vertices.Count();
    dest.EnsureCapacity(base + source.Vertices.Count());
    for (const int index : source.Triangles) {
        dest.Triangles.Add(dest.Vertices.Count());
        dest.Vertices.Add(source.Vertices[index]);
        dest.UV.Add(source.UV[index]);
        dest.Colors.Add(source.Colors[index]);
    }
    // Taken after the loop, because a growing list may move its storage.
    engine::Vec3* added = dest.Vertices.begin() + base;
    TransformPoints(source.Transform, {added, dest.Vertices.end()}, added);
}
