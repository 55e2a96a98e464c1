// Copies a buffer that crosses the edge of a clip region.
#pragma once

#include <span>

#include "engine/core/Geometry.h"

class zdRenderData;

namespace zdClippingUtil {

/// Appends every triangle of `source`, placed by its matrix, with three vertices of its own. Triangles are never cut,
/// so what reaches past the planes still shows; exact clipping takes a zdRenderGroup that clips in the shader.
void Clip(std::span<const engine::Plane> planes, const zdRenderData& source, zdRenderData& dest);

}  // namespace zdClippingUtil
