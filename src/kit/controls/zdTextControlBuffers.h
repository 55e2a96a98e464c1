// How the kit's text-entry and list controls keep their two draw buffers: the atlas's sprites, then the glyphs, both
// drawn with the atlas's material.
#pragma once

#include "kit/core/zdRenderData.h"

class zdAtlas;

namespace zdTextControlBuffers {

/// Readies both buffers for a frame, obtaining them the first time. Returns true when the control must draw them
/// afresh: both are then empty, listed in `buffers` in that order and placed by `transform`. Returns false when the
/// control has not changed: the buffers keep what they hold and only follow `transform`. Either way `invalidated` is
/// left false.
bool Prepare(zdAtlas& atlas, const engine::Mat4& transform, bool& invalidated, zdPooled<zdRenderData>& sprites,
             zdPooled<zdRenderData>& glyphs, zdList<zdRenderData*>& buffers);

}  // namespace zdTextControlBuffers
