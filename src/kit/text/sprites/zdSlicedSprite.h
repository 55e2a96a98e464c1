// Shows an atlas item as a nine-slice: its corners keep their size, its edges stretch one way and its middle both, so
// that one small picture frames a control of any size.
#pragma once

#include "kit/text/sprites/zdSprite.h"

class zdSlicedSprite : public zdSprite {
public:
    static void Describe(engine::TypeBuilder<zdSlicedSprite>& type);

    /// Appends the nine quads. It draws nothing while the atlas has no texture, whose size the borders are measured in.
    static void renderSprite(zdRenderData& buffer, const RenderOptions& options);

    /// Draws a nine-slice when the item has a border and a plain quad otherwise, as backgrounds are drawn.
    static void renderItem(zdRenderData& buffer, const RenderOptions& options);

protected:
    void OnRebuildRenderData() override;
};
