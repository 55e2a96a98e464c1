/*
 * Decides whether a text control's two draw buffers are emptied for redrawing or merely moved.
 */
#include "kit/controls/zdTextControlBuffers.h"

#include <utility>

#include "kit/text/sprites/zdAtlas.h"

namespace zdTextControlBuffers {

bool Prepare(zdAtlas& atlas, const engine::Mat4& transform, bool& invalidated, zdPooled<zdRenderData>& sprites,
             zdPooled<zdRenderData>& glyphs, zdList<zdRenderData*>& buffers) {
    atlas.CreateMaterial();
    // Both buffers are obtained together, so testing one covers both; new ones hold nothing, which
    // forces a redraw.
    if (!sprites) {
        sprites = zdRenderData::Obtain();
        glyphs = zdRenderData::Obtain();
        invalidated = true;
    }
    if (!std::exchange(invalidated, false)) {
        for (zdRenderData* buffer : buffers) buffer->Transform = transform;
        return false;
    }
    // The list is rebuilt with the buffers, so repeated redraws do not add them twice.
    buffers.Clear();
    for (zdRenderData* buffer : {sprites.get(), glyphs.get()}) {
        buffer->Clear();
        buffer->Material = atlas.Material();
        buffer->Transform = transform;
        buffers.Add(buffer);
    }
    return true;
}

}  // namespace zdTextControlBuffers
