/*
 * Covers the control with a grid of quads, each showing one atlas item or a piece of it. The
 * rebuild works in pixels from the upper-left corner with y down; CutTile trims each tile to the
 * area that FilledArea leaves visible, and Place then applies the control's offset and units. The
 * item is flipped once, before the cutting, so cut tiles take their piece from the flipped
 * picture.
 */
#include "kit/text/sprites/zdTiledSprite.h"

using engine::Rect;
using engine::Vec2;

namespace {

/// The part of a tile that lies in `area`. One that lies outside collapses onto the area's edge.
zdQuad CutTile(const Rect& tile, const Rect& area, const zdQuad& picture) {
    const Vec2 min = glm::clamp(tile.Min(), area.Min(), area.Max());
    const Vec2 max = glm::clamp(tile.Max(), area.Min(), area.Max());
    const auto uvAt = [&](Vec2 point) {
        const Vec2 share = glm::clamp((point - tile.Min()) / tile.Size(), 0.0f, 1.0f);
        // A tile from x 80 to 120 in an area that ends at 100 has a right share of 0.5, so it
        // shows the left half of the picture at its true scale instead of squeezing it.
        return glm::mix(picture.uv[zdQuad::UPPER_LEFT], picture.uv[zdQuad::LOWER_RIGHT], share);
    };
    const Vec2 upperLeft = uvAt(min);
    const Vec2 lowerRight = uvAt(max);
    // The grid counts y downwards and the quad upwards, hence the minus sign.
    return zdQuad::At({min.x, -min.y, 0}, max - min,
                      Rect::Between({upperLeft.x, lowerRight.y}, {lowerRight.x, upperLeft.y}));
}

}  // namespace

void zdTiledSprite::Describe(engine::TypeBuilder<zdTiledSprite>& type) {
    type.Base<zdSprite>()
        .Field("tileScale", &zdTiledSprite::tileScale)
        .Field("tileScroll", &zdTiledSprite::tileScroll)
        .Property("TileScale", &zdTiledSprite::TileScale, &zdTiledSprite::SetTileScale)
        .Property("TileScroll", &zdTiledSprite::TileScroll, &zdTiledSprite::SetTileScroll);
}

void zdTiledSprite::OnRebuildRenderData() {
    const auto options = BeginRebuild();
    if (!options) return;
    const Vec2 tile = options->spriteInfo->sizeInPixels * tileScale;
    // A tile without width or height would never move the loops below forward.
    if (tile.x <= 0 || tile.y <= 0) return;

    zdQuad picture = zdQuad::At({}, tile, options->spriteInfo->region);
    picture.Flip(flip);
    const Rect area = FilledArea();
    // The grid starts at or before the corner, by less than one tile, so no gap opens there. Tiles
    // 50 pixels wide with a scroll of 2.25 start at -12.5.
    const Vec2 start = -glm::abs(tile * (tileScroll - glm::trunc(tileScroll)));

    for (float y = start.y; y < size.y; y += tile.y) {
        for (float x = start.x; x < size.x; x += tile.x) {
            zdQuad quad = CutTile({x, y, tile.x, tile.y}, area, picture);
            quad.Place(options->offset, options->pixelsToUnits);
            quad.AppendTo(*renderData, options->color);
        }
    }
}

// For a 200 by 100 control filled horizontally to 0.25, this is x 0 to 50, or x 150 to 200 when
// inverted, at full height.
Rect zdTiledSprite::FilledArea() const {
    Vec2 filled = size;
    filled[fillDirection == zdFillDirection::Horizontal ? 0 : 1] *= engine::Clamp01(fillAmount);
    return invertFill ? Rect::Between(size - filled, size) : Rect::Between({}, filled);
}
