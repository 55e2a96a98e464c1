/*
 * Looks up a sprite in an atlas and renders it at the control's full size into the caller's
 * buffer.
 */
#include "kit/controls/zdBackground.h"

#include "kit/text/sprites/zdSlicedSprite.h"

namespace zdBackground {

bool Draw(const zdControl& control, zdRenderData& buffer, zdAtlas* atlas, const std::string& sprite,
          engine::Color32 shadedColor) {
    const zdAtlas::ItemInfo* item = atlas && !sprite.empty() ? atlas->Item(sprite) : nullptr;
    if (!item) return false;
    // Comes before Material() is read, so that the buffer gets the material this call provides.
    atlas->CreateMaterial();
    buffer.Material = atlas->Material();
    const engine::Vec2 size = control.Size();
    zdSlicedSprite::renderItem(buffer, {.atlas = atlas,
                                        .spriteInfo = item,
                                        .color = shadedColor,
                                        .pixelsToUnits = control.PixelsToUnits(),
                                        .size = size,
                                        .offset = zdPivotExtensions::TransformToUpperLeft(control.Pivot(), size)});
    return true;
}

}  // namespace zdBackground
