#include "kit/text/markup/boxes/zdMarkupBoxSprite.h"

#include <stdexcept>

#include "kit/text/markup/zdMarkupCanvas.h"
#include "kit/text/sprites/zdSlicedSprite.h"

void zdMarkupBoxSprite::LoadImage(zdAtlas* atlas, const std::string& source) {
    const zdAtlas::ItemInfo* item = atlas ? atlas->Item(source) : nullptr;
    if (!item) throw std::runtime_error("Sprite does not exist in atlas: " + source);
    Atlas = atlas;
    Source = source;
    Size = item->sizeInPixels;
    Baseline = Height();
}

void zdMarkupBoxSprite::OnRebuildRenderData(zdMarkupCanvas& canvas) {
    const zdAtlas::ItemInfo* item = Atlas ? Atlas->Item(Source) : nullptr;
    if (!item) return;
    // As a sprite does: the atlas may never have been loaded, or a destroyed sprite may have let it go.
    Atlas->CreateMaterial();

    const zdPooled<zdRenderData> shape = zdRenderData::Obtain();
    // Always the nine-slice, even of an item without borders, whose slices then lie on top of each other.
    zdSlicedSprite::renderSprite(
        *shape, {.atlas = Atlas.Get(), .spriteInfo = item, .color = engine::ToColor32(Style.Color), .size = Size});
    canvas.UseMaterial(Atlas->Material());
    canvas.Add(*shape);
}
